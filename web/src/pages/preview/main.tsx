import { mountPage } from '@/ui/mountPage';
import { ThemeProvider } from '@/ui/ThemeProvider';
import { PreviewPage } from './PreviewPage';

mountPage(
  <ThemeProvider>
    <PreviewPage />
  </ThemeProvider>,
);
