import { describe, expect, it } from 'vitest';
import { gaussianBlur } from './blur';
import { mosaic } from './mosaic';
import { CHANNELS, type Pixels } from './pixels';

type Shade = (x: number, y: number) => number;

/** A see-through picture whose green channel is `shade`. */
function picture(width: number, height: number, shade: Shade): Pixels {
  const pixels = Array.from({ length: width * height }, (_, i) => [
    10,
    shade(i % width, Math.floor(i / width)),
    200,
    0,
  ]);
  return { width, height, data: Uint8ClampedArray.from(pixels.flat()) };
}

function pixelAt({ width, data }: Pixels, x: number, y: number): number[] {
  return [...data.subarray((y * width + x) * CHANNELS, (y * width + x + 1) * CHANNELS)];
}

describe('mosaic', () => {
  it('fills blocks with their opaque mean, of the pixels inside the picture only', () => {
    const result = mosaic(
      picture(7, 6, (x, y) => x * 10 + y),
      5,
    );
    expect(pixelAt(result, 0, 0)).toEqual([10, 22, 200, 255]);
    expect(pixelAt(result, 4, 4)).toEqual([10, 22, 200, 255]);
    expect(pixelAt(result, 6, 0)).toEqual([10, 57, 200, 255]);
    expect(pixelAt(result, 5, 5)).toEqual([10, 60, 200, 255]);
  });
});

describe('gaussianBlur', () => {
  const noise: Shade = (x, y) => (x * 97 + y * y * 31) % 256;

  /** The definition, with no shortcuts. */
  function blurredAt(
    x: number,
    y: number,
    width: number,
    height: number,
    radius: number,
    shade: Shade,
  ): number {
    let sum = 0;
    let weights = 0;
    for (let v = Math.max(0, y - radius); v <= Math.min(height - 1, y + radius); v++) {
      for (let u = Math.max(0, x - radius); u <= Math.min(width - 1, x + radius); u++) {
        const weight = Math.exp(-((u - x) ** 2 + (v - y) ** 2) / (2 * (radius / 3) ** 2));
        sum += shade(u, v) * weight;
        weights += weight;
      }
    }
    return sum / weights;
  }

  it.each([
    [0, 0],
    [15, 12],
    [30, 24],
  ])('matches the definition at %i, %i, at full size and at half size', (x, y) => {
    const source = picture(31, 25, noise);
    const narrow = pixelAt(gaussianBlur(source, 10), x, y);
    expect(Math.abs(narrow[1] - blurredAt(x, y, 31, 25, 10, noise))).toBeLessThanOrEqual(1);

    const [red, green, blue, alpha] = pixelAt(gaussianBlur(source, 20), x, y);
    const halved = blurredAt(Math.min(x >> 1, 14), Math.min(y >> 1, 11), 15, 12, 10, (u, v) =>
      noise(u * 2, v * 2),
    );
    expect(Math.abs(green - halved)).toBeLessThanOrEqual(1);
    expect([red, blue, alpha]).toEqual([10, 200, 255]);
  });

  it('survives a picture one pixel high', () => {
    expect(
      pixelAt(
        gaussianBlur(
          picture(3, 1, () => 90),
          100,
        ),
        2,
        0,
      ),
    ).toEqual([10, 90, 200, 255]);
  });
});
