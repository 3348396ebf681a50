/** RGBA pixels, row by row: the part of `ImageData` that the effects need. */
export interface Pixels {
  width: number;
  height: number;
  data: Uint8ClampedArray<ArrayBuffer>;
}

export const CHANNELS = 4;

/** Effects are always opaque: nothing of the original may shine through a redaction. */
export function opaquePixels(width: number, height: number): Pixels {
  return { width, height, data: new Uint8ClampedArray(width * height * CHANNELS).fill(255) };
}

/** The same memory with one number per pixel, for copying and filling whole pixels. */
export function wholePixels({ data }: Pixels): Uint32Array {
  return new Uint32Array(data.buffer, data.byteOffset, data.length / CHANNELS);
}
