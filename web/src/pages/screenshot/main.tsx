import { mountPage } from '@/ui/mountPage';
import { ThemeProvider } from '@/ui/ThemeProvider';
import { ScreenshotPage } from './ScreenshotPage';

mountPage(
  <ThemeProvider>
    <ScreenshotPage />
  </ThemeProvider>,
);
