import { type ReactNode, useCallback, useEffect, useRef, useState } from 'react';
import { loadBlob } from '@/bridge';

/** The part of a picture that covers a box, centred, as `object-fit: cover` shows it. */
export function coverCrop(width: number, height: number, boxWidth: number, boxHeight: number) {
  const scale = Math.max(boxWidth / width, boxHeight / height);
  const shown = { width: boxWidth / scale, height: boxHeight / scale };
  return { x: (width - shown.width) / 2, y: (height - shown.height) / 2, ...shown };
}

interface Props {
  url: string;
  label: string;
  /** Shown in its place when the picture cannot be read. */
  fallback: ReactNode;
}

/**
 * A picture drawn into a canvas of its box's pixels. The engine keeps the decoded pixels of every
 * `<img>` it has drawn in a cache that only memory pressure empties, so a gallery scrolled through
 * would hold some hundred megabytes after its window was hidden. A canvas's pixels go with it.
 */
export function Thumbnail({ url, label, fallback }: Props) {
  const canvas = useRef<HTMLCanvasElement | null>(null);
  // A canvas of no size holds no pixels, so they go when the canvas does, not at a collection.
  const keep = useCallback((element: HTMLCanvasElement | null) => {
    if (!element && canvas.current) canvas.current.width = canvas.current.height = 0;
    canvas.current = element;
  }, []);
  const [drawn, setDrawn] = useState('');
  const [broken, setBroken] = useState('');

  useEffect(() => {
    const element = canvas.current;
    if (!element) return;
    let wanted = true;
    const draw = async () => {
      const picture = await createImageBitmap(await loadBlob(url));
      try {
        if (!wanted) return;
        const box = element.getBoundingClientRect();
        element.width = Math.round(box.width * devicePixelRatio);
        element.height = Math.round(box.height * devicePixelRatio);
        const context = element.getContext('2d');
        if (!context) throw new Error('no canvas to draw in');
        context.imageSmoothingQuality = 'high';
        const crop = coverCrop(picture.width, picture.height, element.width, element.height);
        context.drawImage(
          picture,
          crop.x,
          crop.y,
          crop.width,
          crop.height,
          0,
          0,
          element.width,
          element.height,
        );
        setDrawn(url);
      } finally {
        picture.close();
      }
    };
    draw().catch(() => wanted && setBroken(url));
    return () => {
      wanted = false;
    };
  }, [url]);

  if (broken === url) return <>{fallback}</>;
  return (
    <canvas
      ref={keep}
      role="img"
      aria-label={label}
      aria-busy={drawn !== url}
      className="block size-full"
    />
  );
}
