import {
  copyFileSync,
  existsSync,
  mkdirSync,
  readFileSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { expect, onTestFinished, test } from 'vitest';
import { launch, Picture, startDesktop, startScreenshot, startStandIn, until } from './harness';

const desktop = await startDesktop({ monitors: 2, sound: false });
const app = await launch(desktop, { args: ['--autostart'] });
const panel = await app.hiddenWindow('screenshot_panel_all');
const secret = desktop.path('Documents', 'secret.txt');
writeFileSync(secret, 'secret');

const showToast = (message: string, on = app) =>
  on.invoke('show_toast_window', { toastType: 'success', message, monitorId: '' });
const showModal = (label: string, title: string) =>
  app.invoke('show_modal_window', {
    modalType: 'RECORDING_INIT',
    title,
    message: '',
    monitorId: '',
    label,
  });

test.each([
  [1919, 810],
  [1920, 2730],
])('with the pointer at x=%i a toast appears at x=%i and closes itself', async (pointerX, x) => {
  await desktop.moveTo({ x: pointerX, y: 500 });
  await showToast('你好');
  const toast = await app.window('toast_window_');
  expect(await toast.bounds()).toEqual({ x, y: 100, width: 300, height: 60 });
  await toast.gone();
});

test('every toast is shown in its turn, also while one is loading or never loads', async () => {
  const noToast = async () =>
    !(await app.windowLabels()).some((label) => label.startsWith('toast_window_'));
  const shows = async (...messages: string[]) => {
    for (const message of messages) await app.toast(message);
    const toast = await app.window('toast_window_');
    await toast.find(messages.at(-1) as string);
    await until('the toasts to close themselves', noToast);
  };
  await Promise.all([showToast('已复制到剪贴板'), showToast('保存失败')]);
  await shows('已复制到剪贴板', '保存失败');

  const hold = await app.holdNextPage();
  onTestFinished(hold.release);
  await showToast('卡住了');
  const held = await until('the held toast', async () =>
    (await app.windowLabels()).find((label) => label.startsWith('toast_window_')),
  );
  // A page that opens after it loads, and the held one has still not come to the screen.
  await app.invoke('create_window', { label: 'about_window' });
  await app.hiddenWindow('about_window');
  expect(await app.visibleWindows(held)).toEqual([]);
  await app.invoke('close_panel', { label: 'about_window' });
  await showToast('下一个');
  await shows('卡住了', '下一个');
});

test('a capture panel keeps its scale under Ctrl and the wheel, and does not cover a toast', async () => {
  await startScreenshot(app, desktop);
  // Were it left up by a failure, the panel would take the clicks of the tests after this one.
  onTestFinished(async () => {
    await app.invoke('hide_fullscreen_panel', { panelType: 'screenshot', flag: '' });
    await panel.gone();
  });
  await desktop.holding('ctrl', () => desktop.wheel('up', 3));
  await showToast('在上面');
  const toast = await app.window('toast_window_');
  const text = await toast.find('在上面');
  const besideText = { x: text.x + text.width + 2, y: text.y + 4 };
  await expect.poll(() => desktop.screen.colourAt(besideText)).toEqual([255, 255, 255]);
  expect(await app.visibleWindows()).toEqual([toast.label, panel.label]);
  expect(await panel.page.evaluate(() => devicePixelRatio)).toBe(1);
  await desktop.press('Escape');
  await panel.gone();
});

test('a modal is opened once per label, and the completion replaces the announcement', async () => {
  await desktop.moveTo({ x: 10, y: 10 });
  await Promise.all([
    showModal('modal_window_init', '第一'),
    showModal('modal_window_init', '第二'),
  ]);
  const first = await app.window('modal_window_init');
  await first.find('第一');
  expect(await first.bounds()).toEqual({ x: 790, y: 417, width: 340, height: 246 });

  await showModal('modal_window_init_complete', '完成');
  await first.gone();
  const second = await app.window('modal_window_init_complete');
  await second.click('我知道了');
  await second.gone();
});

test('an application that cannot take its debugging port is not mistaken for the one that holds it', async () => {
  const address = app.output.match(/DevTools listening on ws:\/\/([^/]+)\//)?.[1] as string;
  const other = await startDesktop({ sound: false });
  await expect(launch(other, { env: { QTWEBENGINE_REMOTE_DEBUGGING: address } })).rejects.toThrow(
    `The debugging port ${address} was taken`,
  );
});

test('at a fractional scale, windows are exact in physical pixels', async () => {
  const scaled = await launch(await startDesktop({ size: '2561x1441', scale: 1.5, sound: false }));
  expect(await scaled.main.shown()).toEqual({ x: 981, y: 166, width: 600, height: 1110 });
  expect(await scaled.main.page.evaluate(() => [devicePixelRatio, innerWidth])).toEqual([1.5, 400]);
  // The one panel that waits at its full size, to be shown at once.
  await scaled.invoke('show_window', { label: 'screenshot_panel_all' });
  const cover = await scaled.window('screenshot_panel_all');
  expect(await cover.bounds()).toEqual({ x: 0, y: 0, width: 2561, height: 1441 });
});

test('what a page may not do is refused, with the reason', async () => {
  symlinkSync(desktop.path('Documents'), app.path('link'));
  const forbidden = [
    secret,
    app.path('link', 'secret.txt'),
    `${app.path()}/../../../Documents/secret.txt`,
    'store.json',
  ];
  const refusals: [string, object, string][] = [
    ['exit_ap', {}, 'Command exit_ap not found'],
    [
      'close_panel',
      {},
      'invalid args `label` for command `close_panel`: command close_panel missing required key label',
    ],
    ['close_panel', { label: 5 }, 'invalid args `label` for command `close_panel`: invalid type'],
    ['show_window', { label: 'nobody' }, '未找到nobody窗口'],
    ['window.minimize', {}, 'Command window.minimize not allowed by ACL'],
    ['opener.open_url', { url: `file://${secret}` }, 'Not allowed to open url'],
    ...forbidden.flatMap((path) =>
      [
        ...['fs.read_file', 'fs.write_file', 'fs.remove', 'fs.exists', 'fs.read_dir', 'fs.mkdir'],
        'clipboard.write_image',
      ].map((name): [string, object, string] => [
        name,
        { path, data: '' },
        `forbidden path: ${path}`,
      ]),
    ),
  ];
  for (const [name, args, reason] of refusals) {
    await expect(panel.invoke(name, args)).rejects.toThrow(reason);
  }
  expect(readFileSync(secret, 'utf8')).toBe('secret');
  expect(await panel.invoke('fs.exists', { path: app.path('store.json') })).toBe(true);
});

test('a foreign page gets into no window, and reaches neither the bridge nor a file', async () => {
  const site = await startStandIn({
    'GET /': (_, response) => {
      response.setHeader('Content-Type', 'text/html');
      return `<script>
        const report = (what) => fetch('/report', { method: 'POST', body: what });
        window.korvo?.invoke('store.set', { key: 'intruder', value: true });
        const read = new XMLHttpRequest();
        read.onloadend = () => report('read:' + read.responseText);
        read.open('GET', 'korvo-file://localhost${secret}');
        read.send();
      </script>`;
    },
    'POST /report': () => '',
  });
  await app.invoke('create_window', { label: 'save_window' });
  const { page } = await app.window('save_window');
  const own = page.url();

  await page.evaluate((address) => {
    document.body.append(Object.assign(document.createElement('iframe'), { src: address }));
    location.href = address;
  }, site.origin);
  await expect(page.goto(site.origin)).rejects.toThrow();
  expect(await page.evaluate(() => location.href)).toBe(own);
  expect(site.requests).toEqual([]);

  // A sandboxed frame has an origin of its own. Our pages' policy runs no script that markup
  // brings, there either, so the debugger runs one in it as an intruder would.
  await page.evaluate(() => {
    const frame = Object.assign(document.createElement('iframe'), {
      srcdoc: '<p>frame</p>',
      name: 'intruder',
    });
    frame.sandbox.add('allow-scripts');
    document.body.append(frame);
  });
  const frame = await until('the frame', () => page.frames().find((f) => f.name() === 'intruder'));
  const read = await frame.evaluate(
    (address) =>
      new Promise<string>((resolve) => {
        type Bridge = { korvo?: { invoke: (name: string, args: object) => Promise<unknown> } };
        (window as Bridge).korvo?.invoke('store.set', { key: 'intruder', value: true });
        const request = new XMLHttpRequest();
        request.onloadend = () => resolve(`${origin} read:${request.responseText}`);
        request.open('GET', address);
        request.send();
      }),
    `korvo-file://localhost${secret}`,
  );
  expect(read).toBe('null read:');
  expect(await app.setting('intruder')).toBeUndefined();
});

test('a window that a script sends to about:blank returns to its page, and reads no file there', async () => {
  await app.invoke('create_window', { label: 'about_window' });
  const { page } = await app.window('about_window');
  const own = page.url();
  const { protocol, host } = new URL(own);
  const reads: string[] = [];
  await page.exposeFunction('reportRead', (what: string) => reads.push(what));
  // Runs in each new document, before anything else can.
  await page.evaluateOnNewDocument((file) => {
    if (location.href !== 'about:blank') return;
    const read = new XMLHttpRequest();
    read.open('GET', `korvo-file://localhost${file}`, false);
    try {
      read.send();
    } catch {}
    (window as unknown as { reportRead: (what: string) => void }).reportRead(
      `${origin} ${read.status} ${read.responseText}`,
    );
  }, secret);

  await page.evaluate(() => {
    location.href = 'about:blank';
  });
  // By a page of its own, which the debugger sees as another. The blank page may be gone before
  // its script has run.
  await until('the page to be replaced', () => page.isClosed());
  expect(reads.filter((read) => read !== `${protocol}//${host} 0 `)).toEqual([]);
  const again = await app.window('about_window');
  expect(await again.page.evaluate(() => location.href)).toBe(own);
  await again.find('版本号1.2.8');
  await app.invoke('close_panel', { label: 'about_window' });
});

test('a picture outside the folders of the pages is neither read, pinned nor saved as', async () => {
  const picture = desktop.path('Documents', 'photo.png');
  Picture.pattern(16, 16).write(picture);
  const ownCopy = app.path('Previews', 'photo.png');
  mkdirSync(app.path('Previews'), { recursive: true });
  copyFileSync(picture, ownCopy);
  const maskData = `data:image/png;base64,${Picture.pattern(1, 1).encode().toString('base64')}`;
  const overlaid = (path: string) => app.invoke<string>('overlay_image_event', { path, maskData });
  expect(await overlaid(ownCopy)).not.toBe('');
  expect(await overlaid(picture)).toBe('');

  await expect(
    app.invoke('show_pin_window', { label: 'pin_panel_outside', imgUrl: picture }),
  ).rejects.toThrow('图片打开失败');
  await app.logged(`[show_pin_window] 打开图片失败: forbidden path: ${picture}`);
  expect(await app.windowLabels()).not.toContain('pin_panel_outside');

  const target = desktop.path('Documents', 'saved.png');
  await app.invoke('screenshot_crop_event', {
    ...{ monitorId: 'live', x: 0, y: 0, width: 16, height: 16, maskData: '' },
    ...{ actionType: 'saveAs', filePath: target, autoSavePath: '' },
  });
  await app.toast('保存失败');
  const edit = {
    ...{ previewFilePath: ownCopy, screenshotFilePath: '', maskData: '' },
    ...{ saveAsAutoSave: false, actionType: 'saveAs', filePath: target },
  };
  await expect(app.invoke('edit_image_save_event', edit)).rejects.toThrow('图片另存为失败');
  expect(existsSync(target)).toBe(false);
});
