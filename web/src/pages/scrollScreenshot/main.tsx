import { mountPage } from '@/ui/mountPage';
import { ThemeProvider } from '@/ui/ThemeProvider';
import { ScrollScreenshotPage } from './ScrollScreenshotPage';

mountPage(
  <ThemeProvider>
    <ScrollScreenshotPage />
  </ThemeProvider>,
);
