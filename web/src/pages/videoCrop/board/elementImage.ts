import { fileUrl, type Size } from '@/bridge';
import type { BoardElement } from './element';

type ElementImage = Pick<BoardElement, 'imageUrl' | 'type'>;

export function imageSource({ imageUrl, type }: ElementImage): string {
  return type === 'sticker' ? fileUrl(imageUrl) : imageUrl;
}

/** The size, in CSS pixels, at which one pixel of the image is one pixel of the screen. */
export async function measureImage(element: ElementImage): Promise<Size> {
  const image = new Image();
  // Not decode(): that waits for a frame, and the window is hidden during an export.
  await new Promise((resolve, reject) => {
    image.onload = resolve;
    image.onerror = () => reject(new Error(`无法加载图片: ${element.imageUrl}`));
    image.src = imageSource(element);
  });
  const ratio = window.devicePixelRatio;
  return { width: image.naturalWidth / ratio, height: image.naturalHeight / ratio };
}
