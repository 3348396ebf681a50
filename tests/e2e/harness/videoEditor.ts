import { copyFileSync, mkdirSync } from 'node:fs';
import { basename, dirname } from 'node:path';
import type { App } from './app';
import type { Desktop } from './desktop';
import { decodeFrames } from './media';
import { type Colour, Picture } from './picture';
import { until } from './until';

export const ffmpeg = (desktop: Desktop, ...args: (string | number)[]) =>
  desktop.run('ffmpeg', '-y', '-v', 'error', ...args);

/** Eight seconds with a tone. Second n has the colour whose `colourNumber` is n. */
export async function makeColourClip(desktop: Desktop, name: string): Promise<string> {
  const isGif = name.endsWith('.gif');
  const bit = (value: number) => `'255*mod(floor(T/${value}),2)'`;
  const colours = `color=s=2x2:r=${isGif ? 10 : 30},format=gbrp,geq=r=${bit(1)}:g=${bit(2)}:b=${bit(4)}`;
  const encoding = isGif ? '-c:v gif' : '-preset ultrafast -g 30 -pix_fmt yuv420p';
  const path = desktop.path(name);
  await ffmpeg(
    desktop,
    ...[
      '-f',
      'lavfi',
      '-i',
      `${colours},scale=${isGif ? '480:270' : '1280:720'},setsar=1`,
      '-f',
      'lavfi',
      '-i',
      'sine',
    ],
    ...['-t', 8, ...encoding.split(' '), path],
  );
  return path;
}

/** Red, green and blue as the bits of a number. */
export const colourNumber = ([red, green, blue]: Colour) =>
  (red >> 7) + 2 * (green >> 7) + 4 * (blue >> 7);

/** `[colour, tenths of a second]` for each colour in turn. A stray frame at a cut is left out. */
export async function colourRuns(video: string): Promise<[number, number][]> {
  const runs: [number, number][] = [];
  for (const frame of await decodeFrames(video)) {
    const colour = colourNumber(frame.colourAt({ x: 0, y: 0 }));
    const last = runs.at(-1);
    if (last?.[0] === colour) last[1]++;
    else runs.push([colour, 1]);
  }
  return runs.flatMap(([colour, frames]) => (frames > 1 ? [[colour, Math.round(frames / 3)]] : []));
}

export async function firstFrame(desktop: Desktop, video: string): Promise<Picture> {
  const options = ['-frames:v', 1, '-c:v', 'png', '-f', 'image2pipe'];
  return Picture.decode(await ffmpeg(desktop, '-i', video, ...options, '-'));
}

/**
 * Opens a saved video as the gallery does, and waits until it can be exported: for a long video
 * on a busy machine, longer than for most things. The gallery opens only files among the
 * application's folders, so that a video from elsewhere is copied there first, with its name.
 */
export async function openEditor(app: App, video: string, patienceMs?: number) {
  await until('ffmpeg', () => app.setting('ffmpeg_installed'));
  const realPath = app.path('Opened', basename(video));
  // As the application sees it, which may be behind mounts of its own.
  const seen = `/proc/${app.process.pid}/root${realPath}`;
  mkdirSync(dirname(seen), { recursive: true });
  copyFileSync(video, seen);
  // An editor that a test before closed may still be on its way off the screen.
  const earlier = new Set(await app.windowLabels());
  await app.invoke('open_recording_edit_window', { format: realPath.slice(-3), realPath });
  const label = await until('the new editor', async () =>
    (await app.visibleWindows('video_crop_window_')).find((shown) => !earlier.has(shown)),
  );
  const editor = await app.window(label);
  await editor.find({ css: 'button:enabled', text: '导出' }, patienceMs);
  return editor;
}
