import {
  copyFileSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  renameSync,
  writeFileSync,
} from 'node:fs';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, test } from 'vitest';
import {
  type App,
  type AppWindow,
  EXECUTABLE,
  launch,
  startDesktop,
  startStandIn,
  until,
} from './harness';

const MANIFEST = '/ai-screenshot-updates/latest.json';
const DAY_MS = 86_400_000;

const desktop = await startDesktop({ sound: false });
const host = await startStandIn();
const installFolder = desktop.path('install');
const installed = join(installFolder, 'korvo-screenshot');
const original = readFileSync(EXECUTABLE);
const base64Of = (path: string) => readFileSync(path).toString('base64');

async function makeKey(name: string) {
  const secret = desktop.path(`${name}.key`);
  await desktop.run('minisign', '-G', '-W', '-s', secret, '-p', `${secret}.pub`);
  return { secret, public: base64Of(`${secret}.pub`) };
}
const publisher = await makeKey('publisher');

/** Signed, as a release is, for its version and the name under which it is served. */
async function makePackage(
  content: Buffer | string,
  {
    key = publisher,
    name = 'korvo-screenshot',
    comment = 'timestamp:1767225600\tfile:package\tversion:2.0.0' as string | null,
    // What the archive puts before the name, kept as it is.
    prefix = '',
  } = {},
) {
  const folder = mkdtempSync(desktop.path('package-'));
  const archive = `${folder}.tar.gz`;
  writeFileSync(join(folder, name), content);
  const rename = `--transform=s,^,${prefix},`;
  await desktop.run('tar', '-czPf', archive, '-C', folder, rename, name);
  const trusted = comment === null ? [] : ['-t', comment];
  await desktop.run('minisign', '-S', '-s', key.secret, '-m', archive, ...trusted);
  return { bytes: readFileSync(archive), signature: base64Of(`${archive}.minisig`) };
}

/** A "new version" that only leaves a trace of having run, with its arguments. */
const trace = desktop.path('new-version-ran');
const script = `#!/bin/sh\necho "$@" >'${trace}'\n`;
const good = await makePackage(script);

function publish(release: object, { bytes, signature } = good) {
  const platforms = { 'linux-x86_64': { url: `${host.origin}/package`, signature } };
  host.routes[`GET ${MANIFEST}`] = () => ({ notes: '更快了', platforms, ...release });
  host.routes['GET /package'] = () => bytes;
}

// Hidden, because the home window checks for updates whenever it gains the focus.
function start(store = {}) {
  const deployment = { staticHost: host.origin, updateKey: publisher.public };
  return launch(desktop, { executable: installed, args: ['--autostart'], deployment, store });
}

function reinstall() {
  mkdirSync(installFolder, { recursive: true });
  copyFileSync(EXECUTABLE, `${installed}.new`);
  renameSync(`${installed}.new`, installed);
}

async function answerQuestion(key: 'Return' | 'Escape') {
  const { id } = await desktop.windowTitled('提示');
  await until(
    'the question to have the focus',
    async () => (await desktop.screen.focusedWindow())?.id === id,
  );
  await desktop.press(key);
}

async function showsFailure(window: AppWindow, text: string) {
  await expect.poll(() => window.text()).toContain(text);
  await window.find('发现新版本 V2.0.0');
}

describe('a normal release', () => {
  let app: App;

  const isOffered = async () => {
    await app.invoke('check_update');
    const windows = await app.invoke<{ label: string }[]>('window.list');
    return windows.some(({ label }) => label === 'update_window');
  };

  async function offered() {
    await until('the offer', isOffered);
    return app.window('update_window');
  }

  beforeAll(async () => {
    reinstall();
    publish({ version: '1.2.8' });
    app = await start({ update_info: { version: '1.2.8' } });
    await until('the first check', async () => (await app.setting('update_info')) === null);
  });
  afterEach(() => app.invoke('close_panel', { label: 'update_window' }));
  afterAll(() => app.stop());

  test('is offered with notes that run no script, and not again once skipped', async () => {
    const attack =
      '<img src=x onerror="window.ran=1"><script>window.ran=1</script><a href="https://x.example">链接</a>';
    publish({ version: '1.3.0', notes: `<b>新功能</b>${attack}${'\n改进'.repeat(20)}` });
    const window = await offered();
    await window.find({ css: 'b', text: '新功能' });
    await expect.poll(() => window.bounds()).toMatchObject({ width: 420, height: 616 });
    expect(
      await window.page.evaluate('[window.ran, document.querySelector("a, [onerror]")]'),
    ).toEqual([null, null]);

    await window.click('跳过该版本');
    await window.gone();
    expect(await isOffered()).toBe(false);
    expect(await app.setting('update_info')).toMatchObject({
      version: '1.3.0',
      skip: true,
      show_dot: false,
    });
  });

  test('waits a day after the user closed it, but the about window still leads there', async () => {
    publish({ version: '1.4.0', pop_frequency: 'day' });
    const window = await offered();
    await window.click('关闭');
    await window.gone();
    expect(await isOffered()).toBe(false);

    await app.invoke('create_window', { label: 'about_window' });
    const about = await app.window('about_window');
    await about.find('版本号1.2.8');
    await about.click('发现新版本');
    await (await app.window('update_window')).find('发现新版本 V1.4.0');
    expect(await app.setting('update_info')).toMatchObject({ show_dot: false });
    for (const label of ['update_window', 'about_window'])
      await app.invoke('close_panel', { label });

    await app.set({ update_window_last_close: Date.now() - DAY_MS });
    expect(await isOffered()).toBe(true);
  });

  test('stays closed although closing it focuses the home window', async () => {
    publish({ version: '1.4.0', pop_frequency: 'time' });
    await app.set({ update_window_last_close: 0 });
    await app.invoke('show_window', { label: 'main' });
    const window = await app.window('update_window');
    await window.click('关闭');
    await app.main.focused();

    const checks = host.requestsTo(MANIFEST).length;
    // A page's timers run in order, so its own check would have come before this one ends.
    await app.main.page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1500)));
    expect(host.requestsTo(MANIFEST)).toHaveLength(checks);
    await app.invoke('hide_panel', { label: 'main' });
  });

  test('checks do not overlap', async () => {
    const manifest = host.routes[`GET ${MANIFEST}`];
    const asked: (() => void)[] = [];
    host.routes[`GET ${MANIFEST}`] = (...request) =>
      new Promise((resolve) => asked.push(() => resolve(manifest(...request))));
    const first = app.invoke('check_update');
    const answer = await until('the first check', () => asked[0]);

    await app.invoke('check_update');
    answer();
    await first;
    expect(asked).toHaveLength(1);
  });

  test('a manifest that cannot be read fails the check and keeps what is known', async () => {
    host.routes[`GET ${MANIFEST}`] = () => '<html>';
    await expect(app.invoke('check_update')).rejects.toThrow('检查更新失败: ');
    expect(await app.setting('update_info')).toMatchObject({ version: '1.4.0' });
  });

  test.each([
    [
      'tampered with',
      '签名校验失败',
      async () => ({ ...good, bytes: (await makePackage('evil')).bytes }),
    ],
    ['truncated', '签名校验失败', async () => ({ ...good, bytes: good.bytes.subarray(0, -8) })],
    [
      'signed by someone else',
      '未知的密钥',
      async () => makePackage(script, { key: await makeKey('other') }),
    ],
    ['signed with rubbish', '签名格式无效', async () => ({ ...good, signature: 'rubbish' })],
    ['without the executable', '安装更新失败', () => makePackage(script, { name: 'readme' })],
    [
      'holding a path outside its folder',
      '../../../../escaped.txt 位于压缩包的文件夹之外',
      () => makePackage(script, { name: 'escaped.txt', prefix: '../../../../' }),
    ],
    [
      'signed for an older version',
      '签名不是版本 2.0.0 的',
      () => makePackage(script, { comment: 'file:package\tversion:1.2.0' }),
    ],
    [
      'signed without a version',
      '签名不是版本 2.0.0 的',
      () => makePackage(script, { comment: null }),
    ],
    [
      'signed for another file',
      '签名不是文件 package 的',
      () => makePackage(script, { comment: 'file:old.tar.gz\tversion:2.0.0' }),
    ],
  ])('a package that is %s changes nothing', async (_, failure, make) => {
    publish({ version: '2.0.0' }, await make());
    const window = await offered();
    await window.click('立即更新');
    await showsFailure(window, failure);

    expect(readFileSync(installed).equals(original)).toBe(true);
    expect(await app.setting('forbidden')).toBe(false);
    expect(await app.setting('update_info')).toMatchObject({ version: '2.0.0' });
  });

  test('shows its progress, forbids the rest until its window is closed, and reports a lost connection', async () => {
    publish({ version: '2.0.0' });
    let breakOff = () => {};
    host.routes['GET /package'] = (_, response) => {
      response.writeHead(200, { 'Content-Length': 1000 }).write(Buffer.alloc(420));
      breakOff = () => response.destroy();
    };
    const window = await offered();
    await window.click('立即更新');
    await window.find('42%');
    expect(await app.setting('forbidden')).toBe(true);

    await window.click('关闭');
    await answerQuestion('Return');
    await window.gone();
    expect(await app.setting('forbidden')).toBe(false);
    breakOff();
    await app.toast('更新失败');
  });

  test('says when it cannot write the executable, then installs the same download and restarts', async () => {
    const next = Buffer.concat([original, Buffer.from('the next version')]);
    publish({ version: '2.0.0' }, await makePackage(next));
    const window = await offered();
    // Permissions would not stop root.
    renameSync(installFolder, `${installFolder}.away`);
    await window.click('立即更新');
    await showsFailure(window, '无法写入安装目录');

    renameSync(`${installFolder}.away`, installFolder);
    publish({ version: '1.2.8' }, { bytes: Buffer.from('not downloaded again'), signature: '' });
    await window.click('立即更新');
    await app.logged('[Setup] 本次由开机自启启动', 2);
    await app.attach();
    expect(readFileSync(`/proc/${app.process.pid}/exe`).equals(next)).toBe(true);
    expect(await app.setting('update_info')).toBe(null);
  });
});

test('a forced release locks the application, also after a failure, and closing it quits', async () => {
  reinstall();
  publish({ version: '1.2.8' });
  const app = await start();
  await app.invoke('show_window', { label: 'main' });
  await app.main.shown();

  publish({ version: '2.0.0', type: 'force' }, { ...good, bytes: Buffer.from('damaged') });
  await until('the lock', () => app.invoke('check_update').then(() => app.setting('forbidden')));
  const window = await app.window('update_window');
  await app.main.gone();
  await window.click('立即更新');
  await showsFailure(window, '下载更新失败');
  expect(await window.has('跳过该版本')).toBe(false);

  const checks = host.requestsTo(MANIFEST).length;
  await app.invoke('check_update');
  expect(host.requestsTo(MANIFEST)).toHaveLength(checks);
  expect(await app.setting('forbidden')).toBe(true);

  await window.click('关闭');
  await answerQuestion('Escape');
  // Through the window manager as through the close button.
  await window.askToClose();
  await answerQuestion('Escape');
  expect(await app.setting('forbidden')).toBe(true);
  await window.focused();
  await desktop.press('alt+F4');
  await answerQuestion('Return');
  expect(await app.exited()).toBe(0);
});

test('a quiet release installs without a window, and restarts once no capture is under way', async () => {
  reinstall();
  publish({ version: '1.2.8' });
  const app = await start();
  await desktop.press('alt+z');
  await app.window('screenshot_panel_all');

  publish({ version: '2.0.0', type: 'quietForce' });
  await app.invoke('check_update');
  await app.logged('[更新] 更新已安装');
  expect(await app.visibleWindows()).toEqual(['screenshot_panel_all']);
  expect(existsSync(trace)).toBe(false);

  await app.invoke('close_panel', { label: 'screenshot_panel_all' });
  expect(await app.exited()).toBe(0);
  expect(readFileSync(trace, 'utf8')).toBe('--autostart\n');
});
