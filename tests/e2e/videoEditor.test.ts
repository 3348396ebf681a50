import {
  existsSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  rmSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { basename, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { beforeEach, expect, test } from 'vitest';
import { type AppWindow, centre, launch, Picture, type Rect, startDesktop, until } from './harness';
import { probeMedia } from './harness/media';
import { findProcesses } from './harness/process';
import { beginRecording, chooseRecordingRegion } from './harness/recorder';
import { PATIENCE_MS } from './harness/until';
import {
  colourNumber,
  colourRuns,
  ffmpeg,
  firstFrame,
  makeColourClip,
  openEditor,
} from './harness/videoEditor';

const desktop = await startDesktop();
const gallery = desktop.path('gallery');
const exports = desktop.path('exports');
const app = await launch(desktop, { store: { custom_screenshots_path: gallery } });
const mp4 = await makeColourClip(desktop, 'clip.mp4');
const gif = await makeColourClip(desktop, 'clip.gif');

beforeEach(async () => {
  rmSync(exports, { recursive: true, force: true });
  mkdirSync(exports);
  await app.set({ copy_auto_save: true, manual_save: false, manual_save_path: exports });
});

const galleryFiles = () => (existsSync(gallery) ? readdirSync(gallery) : []);
const recordingFolders = () => readdirSync(app.path('ScreenRecordings'));

async function exportFrom(editor: AppWindow): Promise<string> {
  await editor.click('导出');
  await app.toast('导出成功');
  await until('the editor to close', () => editor.page.isClosed());
  const [name = ''] = readdirSync(exports);
  expect(name).toMatch(/^kv_\d{14}\.(mp4|gif)$/);
  return join(exports, name);
}

async function openSaveDialog(editor: AppWindow) {
  await editor.click('导出');
  await until(
    'the save dialog',
    async () => (await desktop.screen.focusedWindow())?.title === '另存为',
  );
}

async function shownColour(editor: AppWindow) {
  const { x, y } = await editor.find({ css: 'video' });
  return colourNumber(await desktop.screen.colourAt({ x: x + 5, y: y + 5 }));
}

/** Drags the handles inwards by a share of the video's length each. */
async function trim(editor: AppWindow, share: number) {
  const [start, end] = [await editor.find('开始时间'), await editor.find('结束时间')];
  const [left, right] = [start.x + start.width, end.x];
  const { y } = centre(start);
  await desktop.drag(centre(start), { x: left + (right - left) * share, y });
  await desktop.drag(centre(end), { x: right - (right - left) * share, y });
}

/** The bounds of the pixels of a colour. */
function extentOf(picture: Picture, colour: number): Rect {
  let [left, top, right, bottom] = [picture.width, picture.height, 0, 0];
  for (let y = 0; y < picture.height; y++) {
    for (let x = 0; x < picture.width; x++) {
      if (colourNumber(picture.colourAt({ x, y })) !== colour) continue;
      [left, top] = [Math.min(left, x), Math.min(top, y)];
      [right, bottom] = [Math.max(right, x + 1), Math.max(bottom, y + 1)];
    }
  }
  return { x: left, y: top, width: right - left, height: bottom - top };
}

test('a video plays and seeks, and is exported as trimmed', async () => {
  const saved = await app.main.record<string>('file_saved');
  const editor = await openEditor(app, mp4);
  expect(await editor.text()).not.toMatch(/基础设置|失败/);

  const [first, last] = [await editor.find('开始时间'), await editor.find('结束时间')];
  await desktop.click({ x: first.x + (last.x - first.x) * (5.5 / 8), y: centre(first).y });
  await expect.poll(() => shownColour(editor)).toBe(5);

  await trim(editor, 1 / 4);
  await editor.click('播放');
  await editor.find('暂停');
  // It stops at the end of the range and goes back to its start.
  await editor.find('播放');
  const position = await editor.page.$eval('video', (video) => video.currentTime);
  expect(position).toBeCloseTo(2, 1);

  const video = await exportFrom(editor);
  expect(await colourRuns(video)).toEqual([2, 3, 4, 5].map((colour) => [colour, 10]));
  expect(await probeMedia(video)).toMatchObject({ width: 1280, height: 720, hasSound: true });

  const stamp = galleryFiles().at(-1)?.replace('.mp4', '');
  await expect.poll(() => saved).toEqual([`${stamp}_4s.png`]);
  expect(recordingFolders()).toEqual([]);
});

test('an untouched video goes on the clipboard byte for byte', async () => {
  const editor = await openEditor(app, mp4);
  await editor.click('复制到剪贴板');
  await app.toast('复制成功');
  await until('the editor to close', () => editor.page.isClosed());

  const address = `${await desktop.clipboard('text/uri-list')}`.trim();
  expect(`${await desktop.clipboard('x-special/gnome-copied-files')}`).toBe(`copy\n${address}`);
  expect(galleryFiles()).toContain(basename(address));
  expect(readFileSync(fileURLToPath(address)).equals(readFileSync(mp4))).toBe(true);
});

test('a GIF is exported in its play order, speed and size', async () => {
  const editor = await openEditor(app, gif);
  await editor.click('基础设置');
  await editor.click('正放后倒放');
  await until('the boomerang', async () => (await editor.text()).includes('时长 16.0s'));
  await editor.click('2x');
  await editor.click('320');
  await trim(editor, 3 / 8);

  const video = await exportFrom(editor);
  expect(await colourRuns(video)).toEqual([
    [6, 5],
    [7, 10],
    [6, 5],
  ]);
  expect(await probeMedia(video)).toMatchObject({ width: 320, height: 180, duration: 2 });
});

test('a text and a turned image land where the board showed them', async () => {
  const [WHITE, RED] = [7, 1];
  const editor = await openEditor(app, mp4);
  const board = await editor.find('画板');
  const middle = centre(board);

  await editor.click('请输入文本');
  await desktop.type('Hi there');
  await editor.click('添加');
  await editor.find({ css: 'img[alt="Hi there"]' });
  await desktop.drag(middle, { x: middle.x - 300, y: middle.y - 150 });
  const corner = centre(await editor.find('右下角'));
  await desktop.drag(corner, { x: corner.x + 100, y: corner.y });

  await editor.click('添加贴纸');
  const image = Picture.solid(900, 300, [255, 0, 0]).write(desktop.path('red.png'));
  await (await editor.page.$('input[type=file]'))?.uploadFile(image);
  await editor.find({ css: 'img[alt="贴纸"]' });
  await desktop.drag(middle, { x: middle.x + 150, y: middle.y });
  await desktop.drag(centre(await editor.find('旋转')), { x: middle.x + 100, y: middle.y + 100 });
  await desktop.click({ x: board.x + 10, y: board.y + 10 });
  // Taken once the board has settled: a busy engine paints its layers one frame apart.
  let last: Picture | undefined;
  const shown = await until('the handles to leave the board, and it to settle', async () => {
    const [previous, picture] = [last, await desktop.screen.capture(board)];
    last = picture;
    const settled = previous?.differences(picture) === 0;
    return settled && extentOf(picture, WHITE).height < 100 && picture;
  });
  const frame = await firstFrame(desktop, await exportFrom(editor));
  const scale = frame.width / board.width;
  for (const colour of [WHITE, RED]) {
    const [before, after] = [extentOf(shown, colour), extentOf(frame, colour)];
    expect(before.width).toBeGreaterThan(150);
    for (const side of ['x', 'y', 'width', 'height'] as const) {
      expect(Math.abs(after[side] / scale - before[side]), `${colour} ${side}`).toBeLessThan(2);
    }
  }
});

test('a GIF recording goes from the bar through the editor into a file', async () => {
  const region = { x: 40, y: 40, width: 400, height: 300 };
  const panel = await chooseRecordingRegion(app, desktop, region);
  await panel.click('格式');
  await panel.click('GIF');
  const bar = await beginRecording(app, panel);
  await bar.click('结束录制');

  const editor = await app.window('video_crop_window_');
  await desktop.windowTitled('视频裁剪');
  await editor.find({ css: 'button:enabled', text: '导出' });
  const length = await editor.page.$eval('video', (video) => video.duration);
  const { duration, ...picture } = await probeMedia(await exportFrom(editor));
  expect(picture).toEqual({ width: 400, height: 300, hasSound: false });
  expect(Math.abs(duration - length)).toBeLessThan(0.15);
});

test('an export that fails or is cancelled brings the editor back, with nothing lost', async () => {
  const editor = await openEditor(app, mp4);
  await trim(editor, 1 / 4);
  const [name = ''] = recordingFolders();
  const files = () => [galleryFiles(), readdirSync(app.path('ScreenRecordings', name))];
  const before = files();

  await app.set({ manual_save_path: desktop.path('missing') });
  await editor.click('导出');
  await app.toast('导出失败: 复制文件失败: ');
  await editor.shown();
  expect(files()).toEqual(before);

  await app.set({ manual_save: true });
  await openSaveDialog(editor);
  await desktop.press('Escape');
  await editor.shown();
  expect(files()).toEqual(before);

  const chosen = join(exports, 'chosen.mp4');
  await app.set({ copy_auto_save: false });
  await openSaveDialog(editor);
  await desktop.press('ctrl+a');
  await desktop.type(chosen);
  await desktop.press('Return');
  await until('the editor to close', () => editor.page.isClosed());
  expect(await colourRuns(chosen)).toHaveLength(4);
  expect(files()).toEqual([before[0], [expect.stringMatching(/^\d{13}\.mp4$/)]]);
});

test('requests for other folders, or for a busy one, are refused', async () => {
  const folders = [desktop.path('Precious'), app.path('ScreenRecordings', '1')];
  for (const folder of folders) {
    mkdirSync(folder);
    writeFileSync(join(folder, 'record.mp4'), readFileSync(mp4));
  }
  const [precious = '', outputPath] = folders;
  const request = {
    ...{ actionType: 'copy', format: 'gif', startTime: 0, endTime: 8, cropAdjusted: false },
    ...{ playOrder: 'normal', speed: 1, loopCount: 1, isInfiniteLoop: true, resolution: '960' },
    ...{ outputPath, overlay: [] },
  };
  const send = (changes = {}) => app.invoke('edited_recording_event', { ...request, ...changes });

  await expect(send({ outputPath: precious })).rejects.toThrow('不是录屏目录');
  await expect(send({ actionType: 'save' })).rejects.toThrow('未知的操作类型: save');
  await expect(
    app.invoke('generate_video_play_order', { outputPath: precious, playOrder: 'reverse' }),
  ).rejects.toThrow('不是录屏目录');
  expect(folders.map((folder) => readdirSync(folder))).toEqual([['record.mp4'], ['record.mp4']]);

  const picture = join(precious, 'photo.png');
  Picture.pattern(8, 8).write(picture);
  const stickers = join(outputPath, 'overlays');
  mkdirSync(stickers);
  symlinkSync(picture, join(stickers, 'link.png'));
  const sticker = { x: 0, y: 0, width: 8, height: 8, rotate: 0 };
  for (const path of [
    picture,
    `${stickers}/${relative(stickers, picture)}`,
    join(stickers, 'link.png'),
  ]) {
    await expect(send({ overlay: [{ ...sticker, path }] }), path).rejects.toThrow(
      '贴图文件不在贴图目录中',
    );
  }
  rmSync(stickers, { recursive: true });

  const outcomes = await Promise.allSettled([send(), send()]);
  expect(outcomes.map(({ status }) => status)).toEqual(['fulfilled', 'rejected']);
});

test('a video that cannot be opened, or reversed, says so', async () => {
  const editor = await openEditor(app, gif);
  rmSync(app.path('ScreenRecordings', recordingFolders().at(-1) ?? '', 'record.mp4'));
  await editor.click('基础设置');
  await editor.click('倒放');
  await editor.find('切换播放顺序失败: ffmpeg生成倒放视频失败');
  await editor.find({ css: '[aria-pressed=true]', text: '正放' });
  await editor.find({ css: 'button:enabled', text: '导出' });
  await editor.click('关闭');
  await editor.gone();

  const realPath = app.path('broken.mp4');
  writeFileSync(realPath, 'no video');
  await app.invoke('open_recording_edit_window', { format: 'mp4', realPath });
  await (await app.window('video_crop_window_')).find('无法打开视频');
});

/** Two minutes, which take a reversal or an export a few seconds, and their preparation more. */
const LONG_GIF_PREPARATION_MS = 120_000;
async function longGif() {
  const long = desktop.path('long.gif');
  if (!existsSync(long)) {
    await ffmpeg(desktop, '-f', 'lavfi', '-i', 'color=s=480x270:r=10:d=120', long);
  }
  return long;
}

test.each([
  ['its close button', (editor: AppWindow) => editor.click('关闭')],
  ['the window manager', (editor: AppWindow) => editor.askToClose()],
])('a play order being made ends when the editor is closed by %s', async (_, close) => {
  const editor = await openEditor(app, await longGif(), LONG_GIF_PREPARATION_MS);
  const folder = recordingFolders().at(-1) ?? '';
  const working = () => findProcesses(app.process.pid, new RegExp(`ffmpeg .*${folder}`));
  await editor.click('基础设置');
  await editor.click('倒放');
  await until('the reversal', () => findProcesses(app.process.pid, /,reverse /).length > 0);

  await close(editor);
  await editor.gone();
  await until("the editor's ffmpeg to end", () => working().length === 0);
  // Its work folder goes once the worker has heard of the end.
  const files = () => readdirSync(app.path('ScreenRecordings', folder)).sort();
  await expect.poll(files, { timeout: PATIENCE_MS }).toEqual(['covers', 'record.mp4']);
});

test("an export outlives its editor's page, which it has left", async () => {
  const editor = await openEditor(app, await longGif(), LONG_GIF_PREPARATION_MS);
  await editor.click('基础设置');
  await editor.click('2x');
  await editor.click('导出');
  await editor.gone();
  // Held still, so that the page dies in the middle of it.
  const encoding = await until('the export', () => findProcesses(app.process.pid, /\.pending-/)[0]);
  process.kill(encoding, 'SIGSTOP');
  (await editor.page.createCDPSession()).send('Page.crash').catch(() => {});
  await app.logged(`The page of ${editor.label} died`);
  process.kill(encoding, 'SIGCONT');

  // A file appears under its name only once it is whole.
  const name = await until('the exported video', () =>
    readdirSync(exports).find((file) => file.startsWith('kv_')),
  );
  expect((await probeMedia(join(exports, name))).duration).toBeCloseTo(60, 0);
});
