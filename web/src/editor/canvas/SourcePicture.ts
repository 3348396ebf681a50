import { loadBlob } from '@/bridge';
import type { Size } from '@/selection/rect';
import { gaussianBlur } from '../effects/blur';
import { mosaic } from '../effects/mosaic';
import type { Effect } from '../model/effect';

const BLOCK_SIZE_PER_LEVEL = 5;
const BLUR_RADIUS_PER_LEVEL = 10;

export function blankContext({ width, height }: Size): CanvasRenderingContext2D {
  const canvas = Object.assign(document.createElement('canvas'), { width, height });
  const context = canvas.getContext('2d', { willReadFrequently: true });
  if (!context) throw new Error(`No canvas of ${width}x${height} pixels`);
  return context;
}

/** The picture under the editor, and its pixelated and blurred versions, each computed once. */
export class SourcePicture {
  private pixels: ImageData | null = null;
  private readonly patterns = new Map<string, CanvasPattern | null>();

  get size(): Size | null {
    return this.pixels;
  }

  async load(url: string): Promise<void> {
    // An <img> would leave its decoded pixels in the engine's cache, capture after capture.
    const image = await createImageBitmap(await loadBlob(url));
    const { width, height } = image;
    const context = blankContext({ width, height });
    context.drawImage(image, 0, 0);
    image.close();
    this.pixels = context.getImageData(0, 0, width, height);
    this.patterns.clear();
  }

  /** The whole picture under that effect, in device pixels; null when it cannot be had. */
  pattern(effect: Effect): CanvasPattern | null {
    const key = `${effect.mode} ${effect.level}`;
    if (this.pixels && !this.patterns.has(key))
      this.patterns.set(key, computePattern(this.pixels, effect));
    return this.patterns.get(key) ?? null;
  }
}

function computePattern(source: ImageData, { mode, level }: Effect): CanvasPattern | null {
  try {
    const { data } =
      mode === 'mosaic'
        ? mosaic(source, level * BLOCK_SIZE_PER_LEVEL)
        : gaussianBlur(source, level * BLUR_RADIUS_PER_LEVEL);
    const context = blankContext(source);
    context.putImageData(new ImageData(data, source.width, source.height), 0, 0);
    // Repeating leaves no pixel of a redaction unpainted, whatever the picture's size.
    return context.createPattern(context.canvas, 'repeat');
  } catch (error) {
    console.error('Path filter: error in apply', error);
    return null;
  }
}
