import { useRef, useState } from 'react';
import {
  currentWindow,
  dataPath,
  freshFileUrl,
  invoke,
  type ScrollImageInitData,
  useAnnounce,
  useEvent,
} from '@/bridge';
import { useEscape } from '@/ui/useEscape';
import { fitPicture } from './fitPicture';

/** Null when the file cannot be read, as when the run has just ended. */
function loadLongPicture(): Promise<HTMLImageElement | null> {
  return new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => resolve(null);
    image.src = freshFileUrl(dataPath('ScrollScreenshot', 'screen_scroll.png'));
  });
}

/** Shows the long picture as it grows, in a window that follows its shape. */
export default function ScrollImagePage() {
  const [source, setSource] = useState<string>();
  const layout = useRef<ScrollImageInitData>();
  const loads = useRef({ begun: 0, shown: 0 });

  const refresh = async () => {
    if (!layout.current) return;
    const { x, y, selectionHeight } = layout.current;
    const load = ++loads.current.begun;
    const picture = await loadLongPicture();
    if (!picture || load < loads.current.shown) return;
    loads.current.shown = load;

    const { width, height, ...position } = fitPicture(
      picture,
      { x, y, height: selectionHeight },
      devicePixelRatio,
    );
    currentWindow.setSize({ width, height });
    invoke('adjust_window_position', position);
    setSource(picture.src);
  };

  useEvent('scroll_screenshot_image_init_event', (data) => {
    layout.current = data;
    refresh();
  });
  useEvent('scroll_screenshot_image_update_event', refresh);
  useAnnounce('scroll_screenshot_image_panel_loaded');
  useEscape(() => invoke('hide_scroll_screenshot_panel'));

  return source ? (
    <img
      src={source}
      alt="长截图"
      className="block h-screen w-screen object-contain object-left-top"
    />
  ) : null;
}
