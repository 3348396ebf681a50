import { mountPage } from '@/ui/mountPage';
import { ThemeProvider } from '@/ui/ThemeProvider';
import { GifEditProvider } from './GifEditProvider';
import { VideoEditor } from './VideoEditor';

mountPage(
  <ThemeProvider>
    <GifEditProvider>
      <VideoEditor />
    </GifEditProvider>
  </ThemeProvider>,
);
