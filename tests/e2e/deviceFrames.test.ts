import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { describe, expect, onTestFinished, test } from 'vitest';
import {
  type App,
  type Colour,
  type Desktop,
  launch,
  Picture,
  type Rect,
  startDesktop,
  startStandIn,
  until,
} from './harness';

const RED: Colour = [220, 30, 40];
const GREEN: Colour = [20, 160, 70];

/** Runs `action` and returns the picture that it puts on the clipboard. */
async function copied(desktop: Desktop, app: App, action: () => Promise<unknown>) {
  await desktop.setClipboardText('nothing yet');
  await action();
  await app.toast('已复制到剪贴板');
  return until('the framed picture', () => desktop.clipboardImage());
}

const choose = (app: App, wrapName: string, cursorX = 10) =>
  app.invoke('choose_wrap_event', { wrapName, isMobile: false, cursorX, cursorY: 10 });

async function clickModel(app: App, name: string) {
  await app.invoke('open_choose_wrap_event');
  const chooser = await app.window('choose_wrap_window');
  await chooser.click({ css: 'button', text: name });
}

describe('with our own frames, on two monitors at 150%', async () => {
  const desktop = await startDesktop({ monitors: 2, size: '2000x1300', scale: 1.5, sound: false });
  const app = await launch(desktop, { args: ['--autostart'] });

  test('a laptop takes the monitor under the pointer, without the chooser', async () => {
    await desktop.paint(Picture.draw(4000, 8, (x) => (x < 2000 ? RED : GREEN)));
    const gallery = desktop.path('gallery');
    await app.set({ copy_auto_save: true, custom_screenshots_path: gallery });
    const screen = { x: 381, y: 164, width: 2158, height: 1347 };
    const shows = (picture: Picture, colour: Colour) =>
      picture.crop(screen).differences(Picture.solid(screen.width, screen.height, colour)) === 0;

    const left = await copied(desktop, app, () => clickModel(app, 'MacBook Pro 13"'));
    expect(left.size).toEqual({ width: 2925, height: 1755 });
    expect(shows(left, RED)).toBe(true);
    const [name = ''] = await until('the thumbnail', () => {
      const names = readdirSync(app.path('Thumbnails')).filter((each) => /^\d+\.png$/.test(each));
      return names.length > 0 && names;
    });
    expect(Picture.read(`${gallery}/${name}`).differences(left)).toBe(0);

    await app.set({ copy_auto_save: false });
    await until('no toast', async () => (await app.visibleWindows()).length === 0);
    const right = await copied(desktop, app, () => choose(app, 'MacBookPro13.png', 2000));
    expect(shows(right, GREEN)).toBe(true);
  });

  test('a laptop waits for the chooser to leave the screen, however late the compositor', async () => {
    await desktop.paint(Picture.draw(4000, 8, () => GREEN));
    await until('no toast', async () => (await app.visibleWindows()).length === 0);
    await app.invoke('open_choose_wrap_event');
    const chooser = await app.window('choose_wrap_window');
    await chooser.find({ css: 'button', text: 'MacBook Pro 13"' });
    await chooser.shown();
    const copies = app.timesLogged('带壳全屏截图成功');
    const waits = app.timesLogged('等待已隐藏的窗口离开屏幕');
    const picture = await copied(desktop, app, async () => {
      const resume = desktop.holdCompositor();
      onTestFinished(resume);
      await chooser.click({ css: 'button', text: 'MacBook Pro 13"' });
      await until(
        'the capture, or a wait for the screen',
        () =>
          app.timesLogged('带壳全屏截图成功') > copies ||
          app.timesLogged('等待已隐藏的窗口离开屏幕') > waits,
      );
      resume();
    });
    const screen = { x: 381, y: 164, width: 2158, height: 1347 };
    expect(
      picture.crop(screen).differences(Picture.solid(screen.width, screen.height, GREEN)),
    ).toBe(0);
  });

  test('a phone takes what lies beneath it, also when it hangs over the edge', async () => {
    const background = Picture.pattern(4000, 1300);
    await desktop.paint(background);
    await clickModel(app, 'iPhone 16 ProMax');
    const phone = await app.window('mobile_wrap_window_');
    await phone.find('截图');
    const start = await phone.shown();
    const grip = { x: start.x + 400, y: start.y + 400 };
    await desktop.drag(
      grip,
      { x: 250, y: grip.y },
      () =>
        until('the phone to follow', async () => {
          await desktop.moveTo({ x: 200 + Math.random() * 20, y: grip.y });
          return (await phone.shown()).x < -100;
        }),
      async () => (await phone.shown()).x !== start.x,
    );
    await phone.find('截图');
    const { x, y } = await phone.shown();

    const picture = await copied(desktop, app, () => phone.click('截图'));
    expect(picture.size).toEqual({ width: 591, height: 1206 });
    const onScreen: Rect = { x: -x, y: 100, width: 560 + x, height: 1000 };
    const beneath = background.crop({ ...onScreen, x: 0, y: y + onScreen.y });
    expect(picture.crop(onScreen).differences(beneath)).toBe(0);
    expect(picture.alphaAt({ x: -x - 1, y: 500 })).toBe(0);
    expect(await phone.isVisible()).toBe(false);
  });

  test('Escape puts a tablet away, and bad requests are told apart', async () => {
    await clickModel(app, 'ipad Pro 13');
    const tablet = await app.window('mobile_wrap_window_');
    await tablet.find('截图');
    await tablet.focused();
    await desktop.press('Escape');
    await tablet.gone();

    await expect(choose(app, '../store.json')).rejects.toThrow('未找到对应的模型配置');
    await app.toast('带壳截图失败');
    await expect(choose(app, 'Dell.png', -5)).rejects.toThrow('未找到对应的显示器');
    await expect(
      app.invoke('mobile_wrap_screenshot_event', { wrapName: 'Dell.png', label: tablet.label }),
    ).rejects.toThrow('未找到手机模型窗口');
  });

  test('a choice that fails is told to the chooser, which stays hidden for another', async () => {
    const drawn = app.path('Wrappers', 'drawn');
    rmSync(drawn, { recursive: true, force: true });
    writeFileSync(drawn, 'in the way');
    onTestFinished(() => rmSync(drawn));
    await clickModel(app, 'iPhone 13 ProMax');
    await app.toast('手机带壳截图窗口打开失败');
    const chooser = await app.hiddenWindow('choose_wrap_window');
    await chooser.gone();
    expect(await app.windowLabels()).toContain('choose_wrap_window');

    await app.invoke('open_choose_wrap_event');
    await chooser.shown();
    await app.invoke('close_panel', { label: chooser.label });
  });
});

describe('with a static host', async () => {
  const folder = '/ai-screenshot/static/wrappers';
  const frame = Picture.solid(190, 113, GREEN).encode();
  const host = await startStandIn({
    [`GET ${folder}/DellXPS.png`]: () => frame,
    [`GET ${folder}/Lenovo.png`]: () => '<html>Please sign in</html>',
    [`GET ${folder}/DellXPS_preview.png`]: () => frame,
  });
  const desktop = await startDesktop({ sound: false });
  const app = await launch(desktop, { deployment: { staticHost: host.origin } });

  test('its picture replaces a damaged one in the cache, and is fetched once', async () => {
    mkdirSync(app.path('Wrappers'), { recursive: true });
    writeFileSync(app.path('Wrappers/DellXPS.png'), frame.subarray(0, 60));
    for (let round = 0; round < 2; round++) {
      const picture = await copied(desktop, app, () => choose(app, 'DellXPS.png'));
      expect(picture.differences(Picture.solid(1900, 1130, GREEN))).toBe(0);
    }
    expect(host.requestsTo(`${folder}/DellXPS.png`)).toHaveLength(1);
    expect(readFileSync(app.path('Wrappers/DellXPS.png'))).toEqual(frame);
  });

  test('a cached picture of other proportions than its device is dropped and fetched anew', async () => {
    mkdirSync(app.path('Wrappers'), { recursive: true });
    writeFileSync(app.path('Wrappers/DellXPS.png'), Picture.solid(1, 1, RED).encode());
    const picture = await copied(desktop, app, () => choose(app, 'DellXPS.png'));
    expect(picture.differences(Picture.solid(1900, 1130, GREEN))).toBe(0);
    expect(readFileSync(app.path('Wrappers/DellXPS.png'))).toEqual(frame);
  });

  test('a failed download is reported, caches nothing, and the chooser opens again', async () => {
    await expect(choose(app, 'Dell.png')).rejects.toThrow('模型图片下载失败');
    await app.toast('模型图片下载失败');
    await clickModel(app, 'Lenovo');
    await app.toast('模型图片下载失败');
    expect(existsSync(app.path('Wrappers/Lenovo.png'))).toBe(false);

    await app.invoke('open_choose_wrap_event');
    const { page } = await app.window('choose_wrap_window');
    const previews = () =>
      page.$$eval('img', (images) =>
        images.filter((image) => image.naturalWidth > 0).map((image) => image.src),
      );
    await expect.poll(previews).toHaveLength(15);
    expect((await previews()).filter((url) => url.startsWith(host.origin))).toHaveLength(1);
  });
});
