import {
  existsSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  renameSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { basename, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { afterEach, beforeEach, expect, test } from 'vitest';
import {
  GalleryOnDisk,
  noonDaysAgo,
  PICTURE,
  reveal,
  type SavedItem,
  scrollPlace,
  tileNames,
  tileOf,
} from './fixtures/gallery';
import { centre, launch, Picture, proveScreenshotsWork, startDesktop, until } from './harness';

const desktop = await startDesktop({ sound: false });
const disk = new GalleryOnDisk(desktop);

const clip = desktop.path('clip.mp4');
await desktop.run(
  'ffmpeg',
  '-f',
  'lavfi',
  '-i',
  'testsrc=d=1:s=320x240',
  '-pix_fmt',
  'yuv420p',
  clip,
);

// Newest first: three of today, then three for each of the fourteen days before.
const now = Date.now();
const png = disk.add(now);
const gif = disk.add(now - 1, 'gif');
const mp4 = disk.add(now - 2, 'mp4', readFileSync(clip));
const older = Array.from({ length: 42 }, (_, i) =>
  disk.add(noonDaysAgo(1 + Math.floor(i / 3)) - i),
);
const names = (items: SavedItem[]) => items.map(({ name }) => name);

const app = await launch(desktop, { store: { custom_screenshots_path: disk.folder } });
const home = app.main;
await app.logged('缩略图清理完成');

const capturePanelsShown = async () =>
  (await app.visibleWindows()).filter((label) => label.endsWith('_panel_all'));

// A test that fails with a dialog open or the window hidden fails alone: the next one starts with
// neither. A reload would also lose what the harness records of the page.
beforeEach(async () => {
  for (const label of await capturePanelsShown()) {
    await app.invoke('hide_fullscreen_panel', {
      panelType: label.replace(/_panel_all$/, ''),
      flag: '',
    });
    await (await app.hiddenWindow(label)).gone();
  }
  await app.invoke('show_window', { label: 'main' });
  await home.shown();
  await until('no dialog to be open', async () => {
    const open = await home.page.$$eval('[role=dialog]', (dialogs) =>
      dialogs.some((dialog) => dialog.getClientRects().length > 0),
    );
    if (open) await home.page.keyboard.press('Escape');
    return !open;
  });
});

// A capture panel covers the whole screen and takes every click after it. Only a screenshot of
// this file's own opens one, and that waits until it has gone: one left on the screen fails the
// test in which it opened, not those after it.
afterEach(async () => {
  expect.soft(await capturePanelsShown(), 'a capture panel left on the screen').toEqual([]);
});

async function choose(item: SavedItem, action: string) {
  await reveal(home, item);
  await home.hover({ css: tileOf(item) });
  await home.click({ css: `${tileOf(item)} [aria-label=更多]` });
  await home.click(action);
}

async function remove(item: SavedItem) {
  await choose(item, '删除');
  await home.click('确定');
}

async function close(prefix: string) {
  const window = await app.window(prefix);
  await app.invoke('close_panel', { label: window.label });
  await window.gone();
}

test('a file that is saved again gets its new thumbnail', async () => {
  const middle = centre(await home.find({ css: `${tileOf(png)} [role=img]` }));
  Picture.solid(228, 176, [0, 0, 255]).write(png.thumbnail);
  await app.invoke('event.emit', { event: 'file_saved', payload: png.name });
  await expect.poll(() => desktop.screen.colourAt(middle)).toEqual([0, 0, 255]);

  // One that cannot be read shows the placeholder, not the last picture or nothing.
  writeFileSync(png.thumbnail, 'not a picture');
  await app.invoke('event.emit', { event: 'file_saved', payload: png.name });
  await expect.poll(() => home.page.$$(`${tileOf(png)} [role=img]`)).toHaveLength(0);
  expect(await home.page.$$(`${tileOf(png)} > button > svg`)).toHaveLength(1);
});

test('tiles are grouped by day, badged, and paged without repeats or gaps', async () => {
  await expect.poll(() => tileNames(home)).toEqual(names([png, gif, mp4, ...older.slice(0, 17)]));
  expect(await home.text()).toMatch(
    /最近\s+GIF\s+01:15\s+昨天\s+\d{4}-\d\d-\d\d[\s\S]*下拉加载更多/,
  );

  const saved = disk.add(now + 1);
  await app.invoke('event.emit', { event: 'file_saved', payload: saved.name });
  await remove(older[0]);
  await home.find('删除成功');
  expect([older[0].source, older[0].thumbnail].filter((path) => existsSync(path))).toEqual([]);

  await home.hover({ css: tileOf(gif) });
  await until('the last page', async () => {
    await desktop.wheel('down', 5);
    return (await home.text()).includes('已加载全部 45 张图片');
  });
  expect(await tileNames(home)).toEqual(names([saved, png, gif, mp4, ...older.slice(1)]));
});

test('every turn of the wheel scrolls on, however many tiles leave the view', async () => {
  await reveal(home, png);
  await home.hover({ css: tileOf(gif) });
  let { top, end } = await scrollPlace(home);
  while (top < end) {
    const before = top;
    await desktop.wheel('down', 10);
    top = await until('the gallery to come to rest', async () => {
      const first = (await scrollPlace(home)).top;
      await home.page.evaluate(
        () => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))),
      );
      return first === (await scrollPlace(home)).top && first;
    });
    expect(top).toBeGreaterThan(before);
  }
});

test('a picture is copied as an image and a recording as a file', async () => {
  await choose(png, '复制');
  await expect.poll(async () => (await desktop.clipboardImage())?.differences(PICTURE)).toBe(0);
  await choose(mp4, '复制');
  await expect
    .poll(async () => String(await desktop.clipboard('text/uri-list')))
    .toContain(pathToFileURL(mp4.source).href);
});

test('each kind opens where it belongs', async () => {
  const previews = await home.record('set_preview_data');
  for (const [action, mode] of [
    ['预览', 'preview'],
    ['编辑', 'edit'],
  ]) {
    await choose(png, action);
    await expect.poll(() => previews.at(-1)).toMatchObject({ realPath: png.source, mode });
    await close('preview_window');
  }

  await home.click({ css: tileOf(older[1]) });
  await (await app.window('preview_window')).click('下一张');
  await expect.poll(() => previews.at(-1)).toMatchObject({ realPath: older[2].source });
  await close('preview_window');

  await home.click({ css: tileOf(gif) });
  await expect.poll(() => desktop.opened()).toEqual([gif.source]);

  await until('ffmpeg to be found', () => app.setting('ffmpeg_installed'));
  const edits = await home.record('video_crop_data');
  await choose(mp4, '编辑');
  await expect.poll(() => edits).toMatchObject([{ success: true, width: 320 }]);
  await close('video_crop_window_');
});

test('deleting a pinned picture closes its pin', async () => {
  await choose(png, '贴图');
  const pin = await app.window(`pin_panel_${now}`);
  await pin.invoke('window.set_position', { x: 0, y: 0 });
  // It opens over the middle of the screen, where the clicks that follow would land on it.
  await until('the pin to be in the corner', async () => {
    const bounds = await pin.bounds();
    return bounds?.x === 0 && bounds.y === 0;
  });
  await remove(png);
  await pin.gone();
});

test('a file that cannot be deleted keeps its tile', async () => {
  const stuck = older[1];
  // Not even root can unlink a folder that holds something.
  rmSync(stuck.source);
  mkdirSync(join(stuck.source, 'inside'), { recursive: true });

  try {
    await remove(stuck);
    await home.find('删除文件失败');
    expect(await tileNames(home)).toContain(stuck.name);
    expect(existsSync(stuck.thumbnail)).toBe(true);
  } finally {
    rmSync(stuck.source, { recursive: true });
  }
});

test('a missing file loses its tile, but not while the whole folder is away', async () => {
  const missing = older[1];
  rmSync(missing.source, { recursive: true, force: true });
  const before = disk.thumbnailNames();

  const refreshes = () => app.timesLogged('缩略图清理完成');
  const refreshed = refreshes();
  renameSync(disk.folder, `${disk.folder}-unplugged`);
  await app.invoke('reflash_screenshots');
  await app.invoke('event.emit', { event: 'sync_save_setting', payload: 'clear' });
  await app.toast('清除失败');
  // The clearing refreshes the gallery before it begins and once more after its toast: both while
  // the folder is away, or the second would find the file missing before the click does.
  await until('the clearing to end', () => refreshes() >= refreshed + 3);
  await app.invoke('reflash_screenshots');
  expect(disk.thumbnailNames()).toEqual(before);
  renameSync(`${disk.folder}-unplugged`, disk.folder);

  await home.click({ css: tileOf(missing) });
  await home.find('该图片已被删除');
  await expect.poll(() => tileNames(home)).not.toContain(missing.name);
});

test('a delete never claims a file that a move of the gallery kept', async () => {
  // Where the home window moves a gallery that it finds among the application's data.
  const moved = await app.invoke<string>('reset_custom_screenshots_path');
  const into = (folder: string, item: SavedItem) => join(folder, basename(item.source));
  // Deletes that arrive while the files are on their way, as 保存设置 sends them.
  const items = older.slice(3, 13);
  const [, ...answers] = await Promise.all([
    app.invoke('migrate_files_to_custom_path', { targetPath: moved }),
    ...items.map((item) =>
      app.invoke('safe_remove_file', { filePath: item.source }).then(
        () => true,
        () => false,
      ),
    ),
  ]);
  const kept = items.map(
    (item) => existsSync(into(disk.folder, item)) || existsSync(into(moved, item)),
  );
  expect(kept).toEqual(answers.map((removed) => !removed));

  // And one confirmed after a move that began while the question was open.
  const asked = older[2];
  let movedBack = false;
  try {
    await home.page.reload();
    await home.find({ css: tileOf(asked) });
    await choose({ ...asked, source: into(moved, asked) }, '删除');
    await home.find('确认删除');
    movedBack = await app.invoke('migrate_files_to_custom_path', { targetPath: disk.folder });
    expect(movedBack).toBe(true);
    await home.click('确定');
    await home.find('删除文件失败');
    expect(existsSync(asked.source)).toBe(true);
  } finally {
    // The tests after this one expect the gallery in its own folder.
    if (!movedBack) await app.invoke('migrate_files_to_custom_path', { targetPath: disk.folder });
  }
});

test('a hidden window keeps only the pictures in its view, and shows them again in the same place', async () => {
  await reveal(home, older[12]);
  const place = () =>
    home.page.$$eval('li[data-name]', (tiles) => tiles.map((tile) => tile.dataset.name));
  const before = await place();
  await home.click('关闭');
  await home.gone();
  // Not the tiles drawn ahead of the view, but those in it, with their pictures ready.
  await expect.poll(async () => (await place()).length).toBeLessThan(before.length);
  const kept = await place();
  expect(kept.length).toBeGreaterThan(0);
  expect(before).toEqual(expect.arrayContaining(kept));
  await expect
    .poll(() => home.page.$$('li[data-name] [role=img][aria-busy=false]'))
    .toHaveLength(kept.length);
  await app.invoke('show_window', { label: 'main' });
  await home.shown();
  await expect.poll(place).toEqual(before);

  const thumbnails = disk.thumbnailNames();
  await home.click('关闭');
  await home.gone();
  await app.set({ copy_auto_save: true });
  try {
    await proveScreenshotsWork(app, desktop);
    const newest = await until('the thumbnail', () =>
      disk.thumbnailNames().find((name) => !thumbnails.includes(name)),
    );
    await app.invoke('show_window', { label: 'main' });
    await home.shown();
    await expect.poll(async () => (await tileNames(home))[0]).toBe(newest);
  } finally {
    await app.set({ copy_auto_save: false });
  }
});

test('retention and clearing remove their own items, on any page, and no foreign file', async () => {
  const foreign = ['1500000000000.png', 'a.png'];
  for (const name of foreign) writeFileSync(join(disk.folder, name), 'foreign');
  writeFileSync(join(disk.thumbnails, 'a.png'), PICTURE.encode());
  const weekAgo = new Date().setDate(new Date().getDate() - 7);
  const kept = disk
    .thumbnailNames()
    .filter((name) => name === 'a.png' || Number.parseInt(name, 10) > weekAgo);

  await app.set({ save_time: '7d' });
  await home.page.reload();
  await expect.poll(() => disk.thumbnailNames()).toEqual(kept);
  expect(readdirSync(disk.folder)).toHaveLength(kept.length + 1);

  await app.invoke('event.emit', { event: 'sync_save_setting', payload: 'clear' });
  await home.find('截图保存的图片会展示在这里');
  expect(disk.thumbnailNames()).toEqual([]);
  expect(readdirSync(disk.folder).sort()).toEqual(foreign);
});

test('clearing goes on past a file that it cannot delete, and names that file', async () => {
  const [stuck, free] = [disk.add(now - 10), disk.add(now - 11)];
  rmSync(stuck.source);
  mkdirSync(join(stuck.source, 'inside'), { recursive: true });

  // Recorded afresh: the home page has been reloaded since the start. The earlier test's may come.
  const toasts = await home.record<{ message: string }>('toast_panel');
  await app.invoke('event.emit', { event: 'sync_save_setting', payload: 'clear' });
  await expect
    .poll(() => toasts.map(({ message }) => message))
    .toContain(`清除失败：删除自定义路径原图失败: ${basename(stuck.source)}`);
  expect(existsSync(free.source)).toBe(false);
  expect(disk.thumbnailNames()).toEqual([basename(stuck.thumbnail)]);
  rmSync(stuck.source, { recursive: true });
});
