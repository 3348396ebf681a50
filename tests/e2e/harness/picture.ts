import { once } from 'node:events';
import { readFileSync, writeFileSync } from 'node:fs';
import { crc32, createDeflate } from 'node:zlib';
import { PNG } from 'pngjs';
import type { Point, Rect } from './geometry';

export type Colour = [red: number, green: number, blue: number];

export class Picture {
  constructor(
    readonly width: number,
    readonly height: number,
    readonly rgba: Buffer,
  ) {}

  static draw(width: number, height: number, colourAt: (x: number, y: number) => Colour): Picture {
    const rgba = Buffer.alloc(width * height * 4, 255);
    for (let y = 0, at = 0; y < height; y++) {
      for (let x = 0; x < width; x++, at += 4)
        [rgba[at], rgba[at + 1], rgba[at + 2]] = colourAt(x, y);
    }
    return new Picture(width, height, rgba);
  }

  static solid(width: number, height: number, colour: Colour): Picture {
    return new Picture(
      width,
      height,
      Buffer.alloc(width * height * 4, Buffer.from([...colour, 255])),
    );
  }

  /** No two pixels alike (up to 4096 a side), so a crop that is off by one cannot match. */
  static pattern(width: number, height: number, seed = 0): Picture {
    return Picture.draw(width, height, (x, y) => [
      (x + seed * 85) & 255,
      (y + seed * 51) & 255,
      (x >> 8) * 16 + (y >> 8),
    ]);
  }

  static decode(png: Buffer): Picture {
    const { width, height, data } = PNG.sync.read(png);
    return new Picture(width, height, data);
  }

  static fromDataUrl(url: string): Picture {
    return Picture.decode(Buffer.from(url.replace('data:image/png;base64,', ''), 'base64'));
  }

  static read(path: string): Picture {
    return Picture.decode(readFileSync(path));
  }

  get size() {
    return { width: this.width, height: this.height };
  }

  encode(): Buffer {
    const png = Object.assign(new PNG(), this.size, { data: this.rgba });
    return PNG.sync.write(png, { filterType: 1, deflateLevel: 1 });
  }

  write(path: string): string {
    writeFileSync(path, this.encode());
    return path;
  }

  colourAt(point: Point): Colour {
    const channel = (index: number) => this.rgba.readUInt8(this.offset(point) + index);
    return [channel(0), channel(1), channel(2)];
  }

  alphaAt(point: Point): number {
    return this.rgba.readUInt8(this.offset(point) + 3);
  }

  crop({ x, y, width, height }: Rect): Picture {
    const rows = Array.from({ length: height }, (_, row) =>
      this.rgba.subarray(
        this.offset({ x, y: y + row }),
        this.offset({ x: x + width - 1, y: y + row }) + 4,
      ),
    );
    return new Picture(width, height, Buffer.concat(rows));
  }

  /** Each pixel the mean of those it covers, the covered ones rounded out to whole pixels. */
  shrunk({ width, height }: { width: number; height: number }): Picture {
    const across = this.width / width;
    const down = this.height / height;
    return Picture.draw(width, height, (x, y) => {
      const sum: Colour = [0, 0, 0];
      let count = 0;
      for (let row = Math.floor(y * down); row < Math.ceil((y + 1) * down); row++) {
        for (let column = Math.floor(x * across); column < Math.ceil((x + 1) * across); column++) {
          this.colourAt({ x: column, y: row }).forEach((channel, index) => {
            sum[index] += channel;
          });
          count++;
        }
      }
      return sum.map((channel) => Math.round(channel / count)) as Colour;
    });
  }

  /** The number of pixels with a channel more than `tolerance` apart; infinite if sizes differ. */
  differences(other: Picture, tolerance = 0): number {
    if (this.width !== other.width || this.height !== other.height) return Number.POSITIVE_INFINITY;
    const apart = (at: number) =>
      Math.abs((this.rgba[at] ?? 0) - (other.rgba[at] ?? 0)) > tolerance;
    let count = 0;
    for (let at = 0; at < this.rgba.length; at += 4) {
      if (apart(at) || apart(at + 1) || apart(at + 2) || apart(at + 3)) count++;
    }
    return count;
  }

  private offset({ x, y }: Point): number {
    if (x < 0 || y < 0 || x >= this.width || y >= this.height) {
      throw new RangeError(`(${x}, ${y}) is outside a picture of ${this.width}x${this.height}`);
    }
    return (y * this.width + x) * 4;
  }
}

/** A clear square of many more pixels than bytes: a valid PNG of under a megabyte. */
export async function clearPng(side: number): Promise<Buffer> {
  const chunk = (type: string, data: Buffer) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(side, 0);
  header.writeUInt32BE(side, 4);
  header.set([8, 6, 0, 0, 0], 8);
  // Each row is a filter byte and its pixels, all zero; deflate shrinks them a thousand times.
  const deflate = createDeflate({ level: 1 });
  const parts: Buffer[] = [];
  deflate.on('data', (part: Buffer) => parts.push(part));
  const row = Buffer.alloc(4 * side + 1);
  for (let y = 0; y < side; y++) if (!deflate.write(row)) await once(deflate, 'drain');
  deflate.end();
  await once(deflate, 'end');
  const rows = Buffer.concat(parts);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    ...[chunk('IHDR', header), chunk('IDAT', rows), chunk('IEND', Buffer.alloc(0))],
  ]);
}
