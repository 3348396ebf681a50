import { useRef, useState } from 'react';
import {
  currentWindow,
  dataPath,
  freshFileUrl,
  invoke,
  loadBlob,
  type ScrollImageInitData,
  useAnnounce,
  useEvent,
} from '@/bridge';
import { useEscape } from '@/ui/useEscape';
import { fitPicture } from './fitPicture';

/**
 * Null when the file cannot be read, as when the run has just ended. A bitmap, closed once drawn,
 * rather than an image element: the engine keeps the decoded pixels of an address an element has
 * shown for a while after, and the picture has a new address at each step of the run.
 */
function loadLongPicture(): Promise<ImageBitmap | null> {
  return loadBlob(freshFileUrl(dataPath('ScrollScreenshot', 'screen_scroll.png')))
    .then((file) => createImageBitmap(file))
    .catch(() => null);
}

/** Shows the long picture as it grows, in a window that follows its shape. */
export default function ScrollImagePage() {
  const [shown, setShown] = useState(false);
  const canvas = useRef<HTMLCanvasElement>(null);
  const layout = useRef<ScrollImageInitData>();
  const loads = useRef({ begun: 0, shown: 0 });

  const refresh = async () => {
    if (!layout.current) return;
    const { x, y, selectionHeight } = layout.current;
    const load = ++loads.current.begun;
    const picture = await loadLongPicture();
    if (!picture) return;
    if (load < loads.current.shown || !canvas.current) return picture.close();
    loads.current.shown = load;

    const { width, height, ...position } = fitPicture(
      picture,
      { x, y, height: selectionHeight },
      devicePixelRatio,
    );
    // Drawn at the window's own size, so the canvas holds no more than the window shows; a
    // window kept at its minimum size shows the picture whole, not stretched.
    const zoom = Math.min(width / picture.width, height / picture.height);
    Object.assign(canvas.current, { width, height });
    canvas.current
      .getContext('2d')
      ?.drawImage(picture, 0, 0, picture.width * zoom, picture.height * zoom);
    picture.close();
    currentWindow.setSize({ width, height });
    invoke('adjust_window_position', position);
    setShown(true);
  };

  useEvent('scroll_screenshot_image_init_event', (data) => {
    layout.current = data;
    refresh();
  });
  useEvent('scroll_screenshot_image_update_event', refresh);
  useAnnounce('scroll_screenshot_image_panel_loaded');
  useEscape(() => invoke('hide_scroll_screenshot_panel'));

  return (
    <canvas
      ref={canvas}
      role="img"
      aria-label="长截图"
      className={shown ? 'block h-screen w-screen object-contain object-left-top' : 'hidden'}
    />
  );
}
