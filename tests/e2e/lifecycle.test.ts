import { execFile, spawn, spawnSync } from 'node:child_process';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { promisify } from 'node:util';
import { expect, test } from 'vitest';
import { type App, EXECUTABLE, launch, startDesktop, until } from './harness';
import { end, isRunning, processTree } from './harness/process';
import { own } from './harness/resources';

const desktop = await startDesktop({ sound: false });

const brightness = async (app: App) => (await app.main.capture()).colourAt({ x: 200, y: 20 })[1];

test('without a display it says so in one line', () => {
  const { status, stderr } = spawnSync(EXECUTABLE, {
    env: { HOME: desktop.env.HOME },
    encoding: 'utf8',
  });
  expect([status, stderr]).toEqual([
    1,
    'korvo-screenshot: an X11 display is needed, but DISPLAY is not set\n',
  ]);
});

test('a launch whose application has exited fails at once, with the status and the last lines', async () => {
  await expect(launch(desktop, { env: { DISPLAY: '' } })).rejects.toThrow(
    /^The application exited with status 1\. .*\n.*an X11 display is needed/,
  );
});

test('the home window is centred, is dragged, follows the theme and hides when closed', async () => {
  const app = await launch(desktop);
  expect(await app.main.shown()).toEqual({ x: 760, y: 170, width: 400, height: 740 });
  await expect.poll(() => brightness(app)).toBeGreaterThan(200);

  // The window manager takes over a moment after the press, so keep moving until it has.
  await desktop.drag({ x: 960, y: 195 }, { x: 950, y: 195 }, () =>
    until('the window to follow', async () => {
      await desktop.run('xdotool', 'mousemove_relative', '--', -1, 0);
      return (await app.main.shown()).x < 750;
    }),
  );

  const settings = desktop.path('.config/gtk-3.0/settings.ini');
  writeFileSync(settings, '[Settings]\ngtk-application-prefer-dark-theme=1\n');
  await expect.poll(() => brightness(app)).toBeLessThan(80);

  await desktop.press('alt+F4');
  await app.main.gone();
  await app.invoke('show_window', { label: 'main' });
  await app.main.focused();

  // Also when it comes back before the toolkit has noticed that it was gone.
  const regained = await app.main.record('window_focus');
  await app.main.page.evaluate(
    `korvo.invoke('window.hide').then(() => korvo.invoke('show_window', { label: 'main' }))`,
  );
  await expect.poll(() => regained).not.toEqual([]);
  await app.main.focused();
});

test.each([
  ['shortcut_window', 'alt+F4'],
  ['about_window', 'the window manager'],
  ['feedback_window', 'alt+F4'],
  ['shortcut_window', 'the window manager'],
])('%s closes on %s, as its own close button does', async (label, how) => {
  const app = await launch(desktop, { args: ['--autostart'] });
  await app.invoke('create_window', { label });
  const window = await app.window(label);
  await window.focused();
  if (how === 'alt+F4') await desktop.press('alt+F4');
  else await window.askToClose();
  await window.gone();
  await expect.poll(() => app.windowLabels()).not.toContain(label);
  await app.quit();
});

test('a start at login stays hidden, a second launch changes nothing, and exit leaves nothing', async () => {
  const app = await launch(desktop, { args: ['--autostart'] });
  const second = spawnSync(EXECUTABLE, { env: desktop.env, encoding: 'utf8' });
  expect([second.status, second.stdout]).toEqual([0, '']);
  expect(await app.visibleWindows()).toEqual([]);

  const children = processTree(app.process.pid).slice(1);
  expect(children).not.toEqual([]);
  await app.set({ channel: 'set just before the end' });
  app.invoke('exit_app').catch(() => {});
  expect(await app.exited()).toBe(0);
  await expect.poll(() => children.filter(isRunning)).toEqual([]);
  expect(app.storeFile().channel).toBe('set just before the end');
  expect(readFileSync(app.path('logs', 'KorvoAI截图.log'), 'utf8')).toMatch(
    /^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] \[INFO\] \[Setup\] 本次由开机自启启动: true$/m,
  );
});

test('being killed while the settings are written never breaks them', async () => {
  for (let round = 0; round < 3; round++) {
    const app = await launch(desktop, { args: ['--autostart'] });
    // Long to write, in values that each stay within what one setting may hold.
    await app.set(Object.fromEntries(['a', 'b'].map((key) => [`ballast_${key}`, 'x'.repeat(1e6)])));
    await app.main.page.evaluate(
      `setInterval(() => korvo.invoke('switch_color_picker_mode', { mode: '' + Math.random() }))`,
    );
    await until('a write in progress', () =>
      readdirSync(app.path()).some((name) => name.startsWith(`.pending-${app.process.pid}`)),
    );
    app.process.kill('SIGKILL');
    await app.exited();
    expect(app.storeFile().screen_ids).toHaveLength(1);
  }
});

test('the stop of a virtual desktop that scripts/run made ends the application before the screen', async () => {
  const { DISPLAY, ...noDisplay } = process.env;
  const run = spawn('scripts/run', { env: noDisplay, stdio: ['ignore', 'pipe', 'pipe'] });
  own({ stop: () => end(run) });
  let output = '';
  let closed = false;
  for (const stream of [run.stdout, run.stderr]) stream.on('data', (text) => (output += text));
  run.on('close', () => (closed = true));

  const stop = await until('the way to stop it', () => /^ +(\S+\/stop) /m.exec(output)?.[1]);
  await until('the pages', () => output.includes('页面已就绪: screenshot_panel_all'));
  // Not synchronously: the stop waits for a process that this one must reap.
  await promisify(execFile)(stop);
  await until('the end of its output', () => closed);
  expect(output).not.toMatch(/X11 connection broke|XIO/);
});
