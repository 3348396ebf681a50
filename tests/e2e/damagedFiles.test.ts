import {
  existsSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  rmSync,
  statSync,
  utimesSync,
  writeFileSync,
} from 'node:fs';
import { dirname, join } from 'node:path';
import { describe, expect, test } from 'vitest';
import { SETTING_KEYS } from '../../web/src/bridge/settings';
import { GalleryOnDisk, noonDaysAgo, tileNames } from './fixtures/gallery';
import { IDENTIFIER, launch, Picture, proveScreenshotsWork, startDesktop, until } from './harness';
import { ffmpeg } from './harness/videoEditor';

const desktop = await startDesktop({ size: '1280x800', sound: false });

function put(name: string, content: Buffer | string): string {
  writeFileSync(desktop.path(name), content);
  return desktop.path(name);
}

async function makeClip(name: string, ...options: string[]): Promise<Buffer> {
  await ffmpeg(desktop, '-f', 'lavfi', '-i', 'testsrc=s=64x64:d=1', ...options, desktop.path(name));
  return readFileSync(desktop.path(name));
}

const png = Picture.pattern(64, 64).encode();
const mp4 = await makeClip('clip.mp4', '-movflags', '+faststart');
const gif = await makeClip('clip.gif');
const scrambledFrom = (bytes: Buffer, start: number) => Buffer.from(bytes).fill('scrambled', start);

describe('pictures and videos', async () => {
  const desktop = await startDesktop({ size: '1280x800', sound: false });
  const app = await launch(desktop);
  await until('ffmpeg', () => app.setting('ffmpeg_installed'));
  const editorData = await app.main.record<{ success: boolean }>('video_crop_data');
  /** Where the pages may read. */
  const putOwn = (path: string, content: Buffer | string) => {
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, content);
    return path;
  };

  /** A bitmap's header has no checksum, so it can claim any size. */
  const giant = await makeClip('giant.bmp', '-frames:v', '1');
  for (const offset of [18, 22]) giant.writeInt32LE(30_000, offset);

  test.each([
    ['empty', Buffer.alloc(0)],
    ['cut short', png.subarray(0, png.length / 2)],
    ['scrambled', scrambledFrom(png, 60)],
    ['gigantic by its header', giant],
    [
      'a drawing in disguise',
      Buffer.from('<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>'),
    ],
  ])('a picture that is %s is refused wherever one is read', async (_, bytes) => {
    const [file, good] = [
      putOwn(app.path('damaged.png'), bytes),
      putOwn(app.path('good.png'), png),
    ];
    const save = (previewFilePath: string, maskData: string) =>
      app.invoke('edit_image_save_event', {
        ...{ previewFilePath, maskData, screenshotFilePath: good },
        ...{ saveAsAutoSave: false, actionType: 'save', filePath: '' },
      });
    const asMask = (mask: Buffer) => `data:image/png;base64,${mask.toString('base64')}`;

    await expect(
      app.invoke('preview_edit_image_event', {
        filePath: file,
        newFileName: '1.png',
        operations: [],
      }),
    ).rejects.toThrow('图片打开失败');
    await expect(save(file, '')).rejects.toThrow('预览图片打开失败');
    await expect(save(good, asMask(bytes))).rejects.toThrow('画板图片打开失败');
    expect(await app.invoke('overlay_image_event', { path: file, maskData: asMask(png) })).toBe('');
    await expect(
      app.invoke('show_pin_window', { label: 'pin_panel_damaged', imgUrl: file }),
    ).rejects.toThrow('图片打开失败');
    expect(await app.windowLabels()).not.toContain('pin_panel_damaged');
    expect([readFileSync(file), readFileSync(good)]).toEqual([bytes, png]);
  });

  async function openInEditor(realPath: string) {
    editorData.length = 0;
    await app.invoke('open_recording_edit_window', { format: realPath.slice(-3), realPath });
    const editor = await app.window('video_crop_window_');
    const data = await until("the editor's data", () => editorData[0]);
    await app.invoke('close_panel', { label: editor.label });
    await editor.gone();
    return data;
  }

  /** Lays the sticker `name` over a recording, from the recording's own overlays folder. */
  function exportLaidOver(name: string, content: Buffer | string) {
    const outputPath = app.path('ScreenRecordings', '1');
    mkdirSync(outputPath, { recursive: true });
    writeFileSync(`${outputPath}/record.mp4`, mp4);
    const path = putOwn(join(outputPath, 'overlays', name), content);
    const exported = app.invoke('edited_recording_event', {
      ...{ actionType: 'copy', format: 'mp4', startTime: 0, endTime: 1, cropAdjusted: false },
      ...{ playOrder: 'normal', speed: 1, loopCount: 1, isInfiniteLoop: true, resolution: '' },
      outputPath,
      overlay: [{ path, x: 0, y: 0, width: 9, height: 9, rotate: 0 }],
    });
    return { outputPath, exported };
  }

  /** The editor opens a file of the gallery, which is among the application's folders. */
  const saved = (name: string, content: Buffer | string) =>
    putOwn(app.path('Saved', name), content);
  const refusedByEditor = async (name: string, content: string) =>
    expect(await openInEditor(saved(name, content))).toMatchObject({ success: false });
  const refusedLaidOver = (name: string, content: string) =>
    expect(exportLaidOver(name, content).exported).rejects.toThrow('贴图文件已损坏');

  test.each([
    ['empty.mp4', Buffer.alloc(0)],
    ['scrambled.mp4', scrambledFrom(mp4, mp4.indexOf('mdat') + 4)],
    ['cut-short.mp4', mp4.subarray(0, 500)],
    ['list-of-itself.mp4', Buffer.from('ffconcat version 1.0\nfile record.mp4\n')],
    ['header-alone.gif', gif.subarray(0, 20)],
  ])('the editor refuses %s and leaves it alone', async (name, bytes) => {
    const realPath = saved(name, bytes);
    expect(await openInEditor(realPath)).toMatchObject({ success: false });
    expect(readFileSync(realPath)).toEqual(bytes);
    expect(readdirSync(app.path('ScreenRecordings'))).toEqual([]);
  });

  test('a video that ffmpeg takes but the engine cannot play says so in the editor', async () => {
    const realPath = saved('mpeg4.mp4', await makeClip('mpeg4.mp4', '-c:v', 'mpeg4'));
    await app.invoke('open_recording_edit_window', { format: 'mp4', realPath });
    const editor = await app.window('video_crop_window_');
    await editor.find('这个视频的编码无法在编辑器中播放，请换一个视频');
    await app.invoke('close_panel', { label: editor.label });
    await editor.gone();
  });

  test.each([
    ['empty.png', Buffer.alloc(0)],
    ['scrambled.png', scrambledFrom(png, 60)],
    ['header-alone.gif', gif.subarray(0, 20)],
  ])('%s laid over a video fails the export, which keeps the recording', async (name, bytes) => {
    const { outputPath, exported } = exportLaidOver(name, bytes);
    await expect(exported).rejects.toThrow(/贴图文件已损坏|裁剪视频失败/);
    await app.toast('视频处理失败');
    expect(readdirSync(outputPath)).toEqual(['overlays', 'record.mp4']);
  });

  test.each([
    ['a saved video', 'playlist.mp4', refusedByEditor],
    ['a sticker', 'playlist.gif', refusedLaidOver],
  ])('%s that holds a playlist is refused without reading what it names', async (_, name, use) => {
    const named = put('named.ts', await makeClip('named.ts', '-f', 'mpegts'));
    // Reading it sets its access time again, which now lies before its change.
    utimesSync(named, 0, new Date());
    const playlist = ['#EXTM3U', '#EXT-X-TARGETDURATION:1', '#EXTINF:1,', named, '#EXT-X-ENDLIST'];
    await use(name, `${playlist.join('\n')}\n`);
    expect(statSync(named).atimeMs).toBe(0);
  });
});

describe('settings', () => {
  const data = desktop.path('.local/share', IDENTIFIER);
  const WINDOWS = ['save', 'about', 'shortcut', 'more_setting', 'feedback', 'update'];

  test('a file that is no JSON is set aside, and the application starts afresh', async () => {
    const broken = `{"deviceId": ${'['.repeat(100_000)}`;
    mkdirSync(data, { recursive: true });
    writeFileSync(`${data}/store.json`, broken);
    const app = await launch(desktop);
    expect(await app.setting('shortcut_screenshot')).toBe('Alt+Z');
    const aside = readdirSync(data).filter((name) => name.startsWith('store.json.broken'));
    expect(aside.map((name) => readFileSync(app.path(name), 'utf8'))).toEqual([broken]);
  });

  test.each([[1], [[null, 1, { type: 1 }]], [{ version: {} }]])(
    'with %j under every key, every page comes up and no picture expires',
    async (value) => {
      const store = Object.fromEntries(SETTING_KEYS.map((key) => [key, value]));
      const old = ['Screenshots', 'Thumbnails'].map((folder) => {
        mkdirSync(`${data}/${folder}`, { recursive: true });
        return Picture.pattern(8, 8).write(`${data}/${folder}/1500000000000.png`);
      });
      const app = await launch(desktop, { store });
      await app.logged('缩略图清理完成');
      await proveScreenshotsWork(app, desktop);

      // The start has mended some of them.
      await app.set(store);
      await app.main.page.reload();
      await app.main.find('截图');
      for (const name of WINDOWS) await app.invoke('create_window', { label: `${name}_window` });
      for (const name of WINDOWS) {
        const window = await app.window(`${name}_window`);
        await until(`the page of ${name}`, () => window.has('关闭'));
      }
      expect(app.output).not.toMatch(/Uncaught|TypeError|React error/);
      expect(old.filter(existsSync)).toEqual(old);
    },
  );

  test.each([
    ['finds its pictures where they are', 'Documents/Shots'],
    ['keeps its index while its pictures cannot be found', 'Elsewhere'],
  ])('after the settings file is lost, the gallery %s', async (_, folder) => {
    const disk = new GalleryOnDisk(desktop, desktop.path(folder));
    const items = Array.from({ length: 30 }, (_, i) => disk.add(noonDaysAgo(1) - i));
    const thumbnails = disk.thumbnailNames();
    const before = await launch(desktop, { store: { custom_screenshots_path: disk.folder } });
    await before.logged('缩略图清理完成');
    expect(await before.quit()).toBe(0);

    rmSync(`${data}/store.json`);
    const app = await launch(desktop);
    await app.logged('缩略图清理完成');
    await expect
      .poll(() => tileNames(app.main))
      .toEqual(items.slice(0, 20).map(({ name }) => name));
    expect(disk.thumbnailNames()).toEqual(thumbnails);
  });
});
