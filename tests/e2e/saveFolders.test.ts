import { randomBytes } from 'node:crypto';
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from 'node:fs';
import { basename, join } from 'node:path';
import { expect, onTestFinished, test } from 'vitest';
import { GalleryOnDisk, tileNames } from './fixtures/gallery';
import { type App, IDENTIFIER, launch, startDesktop, until } from './harness';

const desktop = await startDesktop({ sound: false });

/** A folder with an awkward name, where no rename from the home folder can reach. */
function folderOnAnotherFileSystem(): string {
  const parent = mkdtempSync('/dev/shm/korvo-');
  onTestFinished(() => rmSync(parent, { recursive: true }));
  const folder = join(parent, 'a&b 图');
  mkdirSync(folder);
  return folder;
}

/** Adds items of random content; answers the content by file name. */
function fill(disk: GalleryOnDisk, count: number, bytes: number): Map<string, Buffer> {
  const kinds = ['png', 'gif', 'mp4'] as const;
  const entry = (_: unknown, i: number) => {
    const content = randomBytes(bytes);
    const { source } = disk.add(Date.now() - i * 60_000, kinds[i % 3], content);
    return [basename(source), content] as const;
  };
  return new Map(Array.from({ length: count }, entry));
}

const namesNotIntactIn = (folder: string, files: Map<string, Buffer>) =>
  [...files]
    .filter(
      ([name, content]) =>
        !existsSync(join(folder, name)) || !content.equals(readFileSync(join(folder, name))),
    )
    .map(([name]) => name);

/** Answers a native dialog: types `text`, if any, and presses the key. */
async function answer(title: string, key: 'Return' | 'Escape', text = '') {
  const isOpen = async () => (await desktop.screen.focusedWindow())?.title.includes(title);
  await until(`"${title}" to take the keys`, isOpen);
  if (text) {
    await desktop.setClipboardText(text);
    await desktop.press('ctrl+a', 'ctrl+v');
  }
  await until(
    `"${title}" to close`,
    async () => {
      if (!(await isOpen())) return true;
      await desktop.press(key);
    },
    { interval: 500 },
  );
}

async function openSettings(app: App) {
  await app.main.click('保存设置');
  return app.window('save_window');
}

test('the gallery follows a newly chosen folder; a refusal or a failure loses nothing', async () => {
  const disk = new GalleryOnDisk(desktop);
  const files = fill(disk, 3, 1000);
  writeFileSync(join(disk.folder, 'holiday.png'), 'foreign');
  const target = folderOnAnotherFileSystem();
  const app = await launch(desktop, { store: { custom_screenshots_path: disk.folder } });
  const progress = await app.main.record<{ current: number }>('migration_progress');
  const migrating = await app.main.record('migrating');
  const settings = await openSettings(app);

  await settings.click({ css: 'button', text: '更改' });
  await answer('选择截图保存文件夹', 'Return', '/usr/share');
  await app.toast('系统文件夹');
  expect(await app.setting('custom_screenshots_path')).toBe(disk.folder);

  await settings.click({ css: 'button', text: '更改' });
  await answer('选择截图保存文件夹', 'Return', target);
  await expect.poll(() => settings.text()).toContain('迁移完成');
  await settings.click('确定');
  expect(namesNotIntactIn(target, files)).toEqual([]);
  expect(readdirSync(disk.folder)).toEqual(['holiday.png']);
  expect(new Set(progress.map(({ current }) => current))).toEqual(new Set([1, 2, 3]));
  expect(migrating).toEqual([true, false]);

  await settings.click(target);
  await expect.poll(() => desktop.opened()).toContain(target);

  // A file that cannot follow is reported, and stays the gallery's where it is.
  const [blocked] = files.keys();
  writeFileSync(join(disk.folder, blocked), 'foreign');
  await app.invoke('migrate_files_to_custom_path', { targetPath: disk.folder });
  await expect.poll(() => settings.text()).toContain('部分文件迁移失败');
  expect(readdirSync(target)).toEqual([blocked]);
  await app.invoke('event.emit', { event: 'sync_save_setting', payload: 'clear' });
  await app.toast('清除成功');
  expect(readdirSync(target)).toEqual([]);
  expect(readdirSync(disk.folder).sort()).toEqual([blocked, 'holiday.png']);
});

test('a move that is killed half way is finished by the next start', async () => {
  const disk = new GalleryOnDisk(desktop);
  const files = fill(disk, 600, 200_000);
  const targetPath = folderOnAnotherFileSystem();
  const app = await launch(desktop, { store: { custom_screenshots_path: disk.folder } });

  const settings = await openSettings(app);
  await settings.click({ css: 'button', text: '更改' });
  await answer('选择截图保存文件夹', 'Return', targetPath);
  await until('the first files', () => readdirSync(targetPath).length > 3, { interval: 1 });
  app.process.kill('SIGKILL');
  await app.stop();

  const restarted = await launch(desktop);
  await expect.poll(() => readdirSync(disk.folder)).toEqual([]);
  await restarted.invoke('reflash_screenshots');
  expect(namesNotIntactIn(targetPath, files)).toEqual([]);
  expect(disk.thumbnailNames()).toHaveLength(files.size);
});

test('a gallery among the application data moves out when its folder is first opened', async () => {
  const disk = new GalleryOnDisk(desktop, desktop.path('.local/share', IDENTIFIER, 'Screenshots'));
  const item = disk.add(Date.now());
  const app = await launch(desktop, { store: { custom_screenshots_path: '' } });
  await expect.poll(() => tileNames(app.main)).toEqual([item.name]);
  expect(await app.setting('custom_screenshots_path')).toBe('');

  await app.main.click('打开文件夹');
  const shots = await until('the folder to open', () =>
    desktop.opened().find((path) => path.endsWith('/Shots')),
  );
  expect(readdirSync(shots)).toEqual([item.name]);
  expect(existsSync(item.source)).toBe(false);
});

test('the settings ask before deleting, and keep "automatic" only with a folder', async () => {
  const app = await launch(desktop, { store: { save_time: 'permanent', manual_save: true } });
  const sent = await app.main.record('sync_save_setting');
  const settings = await openSettings(app);

  for (const key of ['Escape', 'Return'] as const) {
    await settings.click('7天');
    await answer('修改图片保留时间为7天', key);
  }
  await expect.poll(() => app.setting('save_time')).toBe('7d');
  await settings.click('30天');
  await expect.poll(() => sent).toEqual(['7d', '30d']);

  await settings.click('自动');
  await answer('选择手动保存路径', 'Escape');
  await settings.find('手动保存路径未设置');
  expect(await app.setting('manual_save')).toBe(true);

  await settings.click('自动');
  await answer('选择手动保存路径', 'Return', desktop.path('Gallery'));
  await settings.find(desktop.path('Gallery'));
  expect(await app.setting('manual_save')).toBe(false);

  await app.invoke('show_pin_window', {
    label: 'pin_panel_1',
    imgUrl: new GalleryOnDisk(desktop).add(Date.now()).source,
  });
  await (await app.window('pin_panel_1')).invoke('window.set_position', { x: 0, y: 0 });
  await settings.click({ css: 'button', text: '更改' });
  await settings.find('请先关闭预览或编辑窗口');
});
