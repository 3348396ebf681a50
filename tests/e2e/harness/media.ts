import { execFile, spawn } from 'node:child_process';
import { promisify } from 'node:util';
import type { Desktop } from './desktop';
import type { Rect } from './geometry';
import { Picture } from './picture';
import { end } from './process';
import { own } from './resources';

const SAMPLE_RATE = 8000;
const LOUD = 1500;

async function output(program: string, ...args: string[]): Promise<Buffer> {
  const options = { encoding: 'buffer', maxBuffer: 2 ** 30 } as const;
  return (await promisify(execFile)(program, ['-v', 'error', ...args], options)).stdout;
}

interface Stream {
  codec_type: string;
  width: number;
  height: number;
  start_time: string;
}

export async function probeMedia(file: string) {
  const report = await output('ffprobe', '-show_format', '-show_streams', '-of', 'json', file);
  const { format, streams }: { format: { duration: string }; streams: Stream[] } = JSON.parse(
    `${report}`,
  );
  const video = streams.find((stream) => stream.codec_type === 'video');
  if (!video) throw new Error(`${file} has no picture`);
  return {
    duration: Number(format.duration),
    width: video.width,
    height: video.height,
    hasSound: streams.some((stream) => stream.codec_type === 'audio'),
  };
}

/** The video as a player shows it at 30 frames a second, each frame shrunk to a square. */
export async function decodeFrames(file: string, side = 32): Promise<Picture[]> {
  const filter = `fps=30:start_time=0,scale=${side}:${side}:flags=area,format=rgba`;
  const bytes = await output('ffmpeg', '-i', file, '-vf', filter, '-f', 'rawvideo', '-');
  const length = side * side * 4;
  return Array.from(
    { length: bytes.length / length },
    (_, i) => new Picture(side, side, bytes.subarray(i * length, (i + 1) * length)),
  );
}

/** The whole pixels of a frame from `decodeFrames(video, side)` that show `area` of a take of `region`. */
export function inDecodedFrame(area: Rect, region: Rect, side: number): Rect {
  // The recording has an even size.
  const across = side / (region.width & ~1);
  const down = side / (region.height & ~1);
  const left = Math.ceil((area.x - region.x) * across);
  const top = Math.ceil((area.y - region.y) * down);
  const right = Math.floor((area.x + area.width - region.x) * across);
  const bottom = Math.floor((area.y + area.height - region.y) * down);
  return { x: left, y: top, width: right - left, height: bottom - top };
}

/** The seconds at which sound begins after a tenth of a second of silence. */
export async function soundOnsets(file: string): Promise<number[]> {
  const filter = `aresample=${SAMPLE_RATE}:async=1:first_pts=0`;
  const bytes = await output('ffmpeg', '-i', file, '-af', filter, '-ac', '1', '-f', 's16le', '-');
  const onsets = [];
  let lastLoud = Number.NEGATIVE_INFINITY;
  for (let sample = 0; sample < bytes.length / 2; sample++) {
    if (Math.abs(bytes.readInt16LE(sample * 2)) < LOUD) continue;
    if (sample - lastLoud > SAMPLE_RATE / 10) onsets.push(sample / SAMPLE_RATE);
    lastLoud = sample;
  }
  return onsets;
}

/** How long a tone of `openPlayer` sounds. */
export const TONE_MS = 250;
const TONE = Int16Array.from(
  { length: (SAMPLE_RATE * TONE_MS) / 1000 },
  (_, i) => 20_000 * Math.sin(i / 2),
);

/** A player on `sink` that is already running, so that a tone sounds the moment it is written. */
export function openPlayer(desktop: Desktop, sink: string) {
  const format = ['--raw', `--rate=${SAMPLE_RATE}`, '--channels=1', '--format=s16le'];
  const player = spawn('pacat', [`--device=${sink}`, ...format, '--latency-msec=30'], {
    env: desktop.env,
  });
  own({ stop: () => end(player) });
  return () => player.stdin.write(Buffer.from(TONE.buffer));
}
