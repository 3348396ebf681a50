import { nanoid } from 'nanoid';
import { fs, joinPath, type Overlay, type Size } from '@/bridge';
import { renderSize } from '../player/renderSize';
import { type BoardElement, toOutputBox } from './element';

const EXTENSIONS: Record<string, string> = {
  'image/png': '.png',
  'image/jpeg': '.jpg',
  'image/jpg': '.jpg',
  'image/gif': '.gif',
  'image/webp': '.webp',
  'image/bmp': '.bmp',
  'image/svg+xml': '.svg',
};

/** The board also shows formats that ffmpeg cannot read from a stream, such as AVIF and icons. */
async function readableByFfmpeg(image: Blob): Promise<Blob> {
  if (image.type in EXTENSIONS) return image;
  const bitmap = await createImageBitmap(image);
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  canvas.getContext('bitmaprenderer')?.transferFromImageBitmap(bitmap);
  return canvas.convertToBlob({ type: 'image/png' });
}

/** The file of an element's image; one that exists only in memory is written into `folder`. */
async function imageFile({ imageUrl }: BoardElement, folder: string): Promise<string> {
  if (!imageUrl.startsWith('blob:')) return imageUrl;
  const image = await readableByFfmpeg(await (await fetch(imageUrl)).blob());
  const path = joinPath(folder, nanoid() + EXTENSIONS[image.type]);
  await fs.mkdir(folder, { recursive: true });
  await fs.writeBlob(path, image);
  return path;
}

/** The board's elements as the back end lays them over the exported frames. */
export function exportOverlays(
  elements: BoardElement[],
  video: Size,
  resolution: number,
  outputPath: string,
): Promise<Overlay[]> {
  return Promise.all(
    elements.map(async (element) => ({
      path: await imageFile(element, joinPath(outputPath, 'overlays')),
      ...toOutputBox(element, renderSize(video), video, resolution),
    })),
  );
}
