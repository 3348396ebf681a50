import { mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { beforeEach, expect, test } from 'vitest';
import {
  type AppWindow,
  centre,
  clearPng,
  copiedBy,
  launch,
  Picture,
  type Rect,
  startDesktop,
  until,
} from './harness';

const desktop = await startDesktop({ sound: false });
const gallery = desktop.path('a&b 图');
mkdirSync(gallery);
const app = await launch(desktop, {
  args: ['--autostart'],
  store: { custom_screenshots_path: gallery, manual_save: false },
});

const IMAGE = { css: 'main img' };
const RED = [0xf2, 0x2b, 0x24];
const original = Picture.pattern(400, 300);

let stamp = Date.now() - 60_000;
const addToGallery = (picture = original) => picture.write(join(gallery, `${stamp++}.png`));

function show(realPath: string, mode = 'preview') {
  const imgUrl = `korvo-file://localhost${encodeURI(realPath)}`;
  return app.invoke('show_preview_window', {
    imgUrl,
    imageName: basename(realPath),
    mode,
    realPath,
  });
}

/** Draws a rectangle whose top edge passes through the picture's (100, 50); answers the picture's place. */
async function annotate(preview: AppWindow): Promise<Rect> {
  await preview.click('矩形');
  const place = await preview.find({ css: '.leafer-container canvas' });
  await desktop.drag({ x: place.x + 50, y: place.y + 50 }, { x: place.x + 200, y: place.y + 150 });
  return place;
}

beforeEach(() => app.invoke('close_panel', { label: 'preview_window' }));

test('the window opens on the latest request, fitted, and zooms', async () => {
  await Promise.all([show(addToGallery()), show(addToGallery(Picture.pattern(2556, 600)))]);
  const preview = await app.window('preview_window');
  await preview.find('50%');
  await desktop.moveTo(centre(await preview.find(IMAGE)));
  await desktop.wheel('down', 2);
  await preview.find('30%');
  await preview.click({ css: '.k-screenshot-slider' });
  await preview.find('100%');
  expect(await preview.find(IMAGE)).toMatchObject({ width: 2556, height: 600 });

  // The window manager takes over a moment after the press, so the pointer keeps going until it has.
  const { x, y, width } = await preview.shown();
  const edge = { x: x + width - 3, y: y + 300 };
  const pull = async () => {
    edge.x -= 1;
    await desktop.moveTo(edge);
    return (await preview.shown()).width;
  };
  await desktop.drag(edge, edge, () => expect.poll(pull).toBeLessThan(width));

  await preview.click('最大化');
  await expect.poll(() => preview.bounds()).toMatchObject({ width: 1920 });
  await preview.click('最小化');
  await preview.gone();
  await show(addToGallery());
  expect(await preview.find(IMAGE)).toMatchObject(original.size);
});

test('what is saved is what was shown: turned, mirrored and drawn on', async () => {
  const file = addToGallery();
  await app.invoke('show_pin_window', {
    label: `pin_panel_${basename(file, '.png')}`,
    imgUrl: file,
  });
  const pin = await app.window('pin_panel_');
  await pin.invoke('window.set_position', { x: 0, y: 740 });
  await show(file);
  const preview = await app.window('preview_window');
  await preview.click('顺时针旋转');
  await preview.click('水平翻转');
  const transposed = Picture.draw(300, 400, (x, y) => original.colourAt({ x: y, y: x }));
  const onScreen = async () => desktop.screen.capture(await preview.find(IMAGE));
  await expect.poll(async () => (await onScreen()).differences(transposed)).toBe(0);

  await preview.click('编辑');
  await annotate(preview);
  const copied = await copiedBy(desktop, () => preview.click('复制'));
  await preview.find('编辑');

  const saved = Picture.read(file);
  const below = { x: 0, y: 160, width: 300, height: 240 };
  expect(saved.crop(below).differences(transposed.crop(below))).toBe(0);
  expect(saved.colourAt({ x: 100, y: 50 })).toEqual(RED);
  expect(copied.differences(saved)).toBe(0);
  // Blending leaves the soft edge of a shape with an alpha of 254.
  await expect.poll(async () => (await onScreen()).differences(saved, 1)).toBe(0);
  expect(Picture.read(app.path('Thumbnails', basename(file))).size).toEqual({
    width: 132,
    height: 176,
  });
  await expect.poll(() => pin.find({ css: 'img' })).toMatchObject({ width: 225, height: 300 });
  expect(readdirSync(app.path('Previews'))).toEqual([]);
  await app.invoke('close_panel', { label: pin.label });
});

test('a failed save is shown and keeps the drawing; the next one leaves the original alone', async () => {
  const file = addToGallery();
  const before = readdirSync(gallery);
  writeFileSync(desktop.path('a file'), '');
  await app.set({ manual_save_path: desktop.path('a file', 'folder') });
  await show(file, 'edit');
  const preview = await app.window('preview_window');
  await annotate(preview);
  await preview.click('保存');
  await preview.find('图片另存为失败');

  const folder = desktop.path('manual');
  await app.set({ manual_save_path: folder });
  await preview.click('保存');
  await preview.find('编辑');

  const added = readdirSync(gallery).filter((name) => !before.includes(name));
  const copies = [
    ...readdirSync(folder).map((name) => join(folder, name)),
    ...added.map((name) => join(gallery, name)),
  ];
  expect(copies.map((copy) => Picture.read(copy).colourAt({ x: 100, y: 50 }))).toEqual([RED, RED]);
  expect(Picture.read(file).differences(original)).toBe(0);
});

test('a pin makes way for its edit, which goes to the AI and closes the window when cancelled', async () => {
  const requests = await app.main.record<{ base64Data: string; label: string }>('dialog_data');
  const file = addToGallery();
  await app.invoke('show_pin_window', {
    label: `pin_panel_${basename(file, '.png')}`,
    imgUrl: file,
  });
  const pin = await app.window('pin_panel_');
  await pin.hover({ css: 'img' });
  await pin.click('编辑');
  const preview = await app.window('preview_window');
  await pin.gone();
  const sentBy = async (button: string) => {
    await preview.click(button);
    const { base64Data, label } = await until('the data of the dialog', () => requests.pop());
    await app.invoke('close_panel', { label });
    return Picture.fromDataUrl(base64Data);
  };

  await preview.find({ css: '.leafer-container canvas' });
  expect((await sentBy('提取文字')).differences(original)).toBe(0);
  await annotate(preview);
  expect((await sentBy('解释')).colourAt({ x: 100, y: 50 })).toEqual(RED);

  await preview.click('取消');
  await preview.gone();
  await pin.shown();
  expect(Picture.read(file).differences(original)).toBe(0);
  expect(readdirSync(app.path('Previews'))).toEqual([]);
});

test('an unknown action is refused and keeps the working copy', async () => {
  const file = addToGallery();
  const previewFilePath = await app.invoke<string>('preview_edit_image_event', {
    filePath: file,
    newFileName: 'kept.png',
    operations: [],
  });
  const request = {
    previewFilePath,
    screenshotFilePath: file,
    maskData: '',
    saveAsAutoSave: false,
    filePath: '',
  };
  await expect(
    app.invoke('edit_image_save_event', { ...request, actionType: 'copy' }),
  ).rejects.toThrow('未知的操作类型');
  expect(readdirSync(app.path('Previews'))).toEqual(['kept.png']);
});

test('a picture too large to show is refused in words, as a damaged one is', async () => {
  const file = join(gallery, `${stamp++}.png`);
  writeFileSync(file, await clearPng(30_000));
  await show(file);
  const preview = await app.window('preview_window');
  // In the window itself, not in a notice that fades and leaves it blank.
  await preview.find({ css: 'main', text: '图片打开失败' });
});
