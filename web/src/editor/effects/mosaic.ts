import { CHANNELS, opaquePixels, type Pixels, wholePixels } from './pixels';

/** Fills every block of the grid that starts at the top-left corner with its mean colour. */
export function mosaic(source: Pixels, blockSize: number): Pixels {
  const { width, height, data } = source;
  const result = opaquePixels(width, height);
  const filled = wholePixels(result);
  for (let top = 0; top < height; top += blockSize) {
    const bottom = Math.min(top + blockSize, height);
    for (let left = 0; left < width; left += blockSize) {
      const right = Math.min(left + blockSize, width);
      const corner = top * width + left;
      for (let channel = 0; channel < 3; channel++) {
        let sum = 0;
        for (let y = top; y < bottom; y++) {
          for (let x = left; x < right; x++) sum += data[(y * width + x) * CHANNELS + channel];
        }
        result.data[corner * CHANNELS + channel] = Math.round(
          sum / ((right - left) * (bottom - top)),
        );
      }
      for (let y = top; y < bottom; y++)
        filled.fill(filled[corner], y * width + left, y * width + right);
    }
  }
  return result;
}
