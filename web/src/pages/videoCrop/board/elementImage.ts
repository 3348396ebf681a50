import { fileUrl, type Size } from '@/bridge';
import type { BoardElement } from './element';

type ElementImage = Pick<BoardElement, 'imageUrl' | 'type'>;

export function imageSource({ imageUrl, type }: ElementImage): string {
  return type === 'sticker' ? fileUrl(imageUrl) : imageUrl;
}

/** The size, in CSS pixels, at which one pixel of the image is one pixel of the screen. */
export async function measureImage(element: ElementImage): Promise<Size> {
  const image = new Image();
  image.src = imageSource(element);
  await image.decode();
  const ratio = window.devicePixelRatio;
  return { width: image.naturalWidth / ratio, height: image.naturalHeight / ratio };
}
