import type { Point } from '@/bridge';
import { BLOCK, magnifiedBlock, type Rgb } from './readout';

const CELL = 10;
export const MAGNIFIER_SIDE = BLOCK * CELL;

/** Draws the pixels around the pointer with its own one marked, and answers that pixel's colour. */
export function magnify(
  canvas: HTMLCanvasElement,
  pixels: HTMLCanvasElement,
  pointer: Point,
): Rgb | null {
  const context = canvas.getContext('2d', { willReadFrequently: true });
  if (!context) return null;
  const { origin, cell } = magnifiedBlock(pointer, window.devicePixelRatio, pixels);
  const left = cell.x * CELL;
  const top = cell.y * CELL;

  try {
    context.imageSmoothingEnabled = false;
    context.clearRect(0, 0, MAGNIFIER_SIDE, MAGNIFIER_SIDE);
    context.drawImage(
      pixels,
      origin.x,
      origin.y,
      BLOCK,
      BLOCK,
      0,
      0,
      MAGNIFIER_SIDE,
      MAGNIFIER_SIDE,
    );
    const [red = 0, green = 0, blue = 0] = context.getImageData(
      left + CELL / 2,
      top + CELL / 2,
      1,
      1,
    ).data;

    // Lines run through the middle of a pixel, to come out sharp.
    context.strokeStyle = 'white';
    context.strokeRect(left - 0.5, top - 0.5, CELL + 1, CELL + 1);
    context.strokeStyle = 'black';
    context.strokeRect(left + 0.5, top + 0.5, CELL - 1, CELL - 1);
    return [red, green, blue];
  } catch (error) {
    console.error('Error getting color at position:', error);
    return null;
  }
}
