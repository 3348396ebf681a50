import { mountPage } from '@/ui/mountPage';
import { ThemeProvider } from '@/ui/ThemeProvider';
import { DialogPage } from './DialogPage';

mountPage(
  <ThemeProvider>
    <DialogPage />
  </ThemeProvider>,
);
