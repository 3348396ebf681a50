import { mountPage } from '@/ui/mountPage';
import { ThemeProvider } from '@/ui/ThemeProvider';
import { RecordingPage } from './RecordingPage';

mountPage(
  <ThemeProvider>
    <RecordingPage />
  </ThemeProvider>,
);
