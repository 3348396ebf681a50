import { CHANNELS, opaquePixels, type Pixels, wholePixels } from './pixels';

const MAX_BLUR_RADIUS = 100;
const DOWNSCALE_THRESHOLD = 10;
const DOWNSCALE_FACTOR = 0.5;

/** A Gaussian blur with sigma = radius / 3. Wide blurs run at half size, which nobody can tell. */
export function gaussianBlur(source: Pixels, wantedRadius: number): Pixels {
  const radius = Math.min(wantedRadius, MAX_BLUR_RADIUS);
  if (radius <= DOWNSCALE_THRESHOLD) return blurBothWays(source, radius);
  const shrink = (length: number) => Math.max(1, Math.floor(length * DOWNSCALE_FACTOR));
  const small = resample(source, shrink(source.width), shrink(source.height), 1 / DOWNSCALE_FACTOR);
  return resample(
    blurBothWays(small, shrink(radius)),
    source.width,
    source.height,
    DOWNSCALE_FACTOR,
  );
}

function blurBothWays(source: Pixels, radius: number): Pixels {
  const sigma = radius / 3;
  const weights = Float64Array.from({ length: radius + 1 }, (_, d) =>
    Math.exp(-(d * d) / (2 * sigma * sigma)),
  );
  return blurRowsIntoColumns(blurRowsIntoColumns(source, weights), weights);
}

/** Blurs each row and writes it as a column, so that a second call blurs the columns and turns the picture back. */
function blurRowsIntoColumns({ width, height, data }: Pixels, weights: Float64Array): Pixels {
  const result = opaquePixels(height, width);
  const out = result.data;
  const radius = weights.length - 1;
  const totals = weightsInside(width, weights);
  // Zeros on both sides keep bounds checks out of the inner loop; `totals` leaves their weight out.
  const row = new Uint8Array((width + 2 * radius) * CHANNELS);
  for (let y = 0; y < height; y++) {
    row.set(data.subarray(y * width * CHANNELS, (y + 1) * width * CHANNELS), radius * CHANNELS);
    for (let x = 0; x < width; x++) {
      const middle = (x + radius) * CHANNELS;
      let red = row[middle];
      let green = row[middle + 1];
      let blue = row[middle + 2];
      for (let d = 1, left = middle - CHANNELS, right = middle + CHANNELS; d <= radius; d++) {
        const weight = weights[d];
        red += (row[left] + row[right]) * weight;
        green += (row[left + 1] + row[right + 1]) * weight;
        blue += (row[left + 2] + row[right + 2]) * weight;
        left -= CHANNELS;
        right += CHANNELS;
      }
      const target = (x * height + y) * CHANNELS;
      out[target] = red / totals[x];
      out[target + 1] = green / totals[x];
      out[target + 2] = blue / totals[x];
    }
  }
  return result;
}

/** For each position of a row, the sum of the weights of the taps that fall inside the row. */
function weightsInside(width: number, weights: Float64Array): Float64Array {
  return Float64Array.from({ length: width }, (_, x) =>
    weights.reduce(
      (sum, weight, d) => sum + (d <= x ? weight : 0) + (d > 0 && x + d < width ? weight : 0),
      0,
    ),
  );
}

/** Nearest-neighbour scaling: each pixel takes the source pixel at `step` times its coordinates. */
function resample(source: Pixels, width: number, height: number, step: number): Pixels {
  const result = opaquePixels(width, height);
  const from = wholePixels(source);
  const to = wholePixels(result);
  for (let y = 0; y < height; y++) {
    const rowStart = Math.min(Math.floor(y * step), source.height - 1) * source.width;
    for (let x = 0; x < width; x++)
      to[y * width + x] = from[rowStart + Math.min(Math.floor(x * step), source.width - 1)];
  }
  return result;
}
