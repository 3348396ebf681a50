import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readdirSync, rmSync, statSync, symlinkSync } from 'node:fs';
import { join } from 'node:path';
import { expect, test } from 'vitest';
import { commandTable, type Signature, soundArguments } from './fixtures/commandTable';
import { EXECUTABLE, launch, Picture, proveScreenshotsWork, startDesktop, until } from './harness';
import { ffmpeg } from './harness/videoEditor';

const desktop = await startDesktop({ size: '1024x768' });
const [own, odd] = [desktop.path('Own'), desktop.path('Odd')];
mkdirSync(own);
Picture.pattern(16, 16).write(join(own, 'photo.png'));
await ffmpeg(desktop, '-f', 'lavfi', '-i', 'testsrc=s=32x32:d=1', join(own, 'record.mp4'));

const ownFiles = () =>
  ['.', ...readdirSync(own)].map((name) => {
    const { ino, mtimeMs } = statSync(join(own, name));
    return { name, ino, mtimeMs };
  });
const untouched = ownFiles();

// Started in the user's folder, where a relative path would do harm.
const app = await launch(desktop, { executable: 'env', args: ['-C', own, EXECUTABLE] });
await until('ffmpeg', () => app.setting('ffmpeg_installed'));
copyFileSync(join(own, 'photo.png'), app.path('photo.png'));
const { commands, operations } = commandTable({ own, odd, data: app.path() });
const table: [string, Signature][] = Object.entries({ ...commands, ...operations });

const lasting = await app.windowLabels();

/** The error that a request is refused with; empty when it succeeds. */
const refusal = (name: string, args: object) =>
  app.invoke(name, args).then(
    () => '',
    (error: Error) => {
      // Anything but the back end's own answer means that it has crashed or hangs.
      if (error.constructor !== Error || error.message === '') throw error;
      return error.message;
    },
  );

const soundly = (name: keyof typeof commands) => app.invoke(name, soundArguments(commands[name]));

async function closeWindows() {
  for (const label of await app.windowLabels()) {
    if (!lasting.includes(label) && !label.startsWith('toast'))
      await app.invoke('close_panel', { label });
  }
}

/**
 * Closes the dialog that the request opens, unless the request is refused without one. A folder
 * chooser answers as its dialog opens, so only a refusal tells that none is coming.
 */
async function dismissDialog(refused: () => string | undefined) {
  const isDialog = async () =>
    (await desktop.screen.focusedWindow())?.role.match(/^(|QFileDialog)$/);
  await until('the dialog or the refusal', async () => refused() || isDialog());
  if (refused()) return;
  await until('the dialog to close', async () => {
    await desktop.press('Escape');
    return !(await isDialog());
  });
}

function layOddFiles() {
  rmSync(odd, { recursive: true, force: true });
  mkdirSync(join(odd, 'folder.png'), { recursive: true });
  execFileSync('mkfifo', [join(odd, 'pipe.png')]);
  symlinkSync('/dev/zero', join(odd, 'device.png'));
  symlinkSync('loop.png', join(odd, 'loop.png'));
}

function layRecording() {
  mkdirSync(app.path('ScreenRecordings', '1'), { recursive: true });
  copyFileSync(join(own, 'record.mp4'), app.path('ScreenRecordings', '1', 'record.mp4'));
}

const hidePanel = (panelType: string) => async () => {
  await app.window(`${panelType}_panel_all`);
  await app.invoke('hide_fullscreen_panel', { panelType, flag: '' });
  await (await app.hiddenWindow(`${panelType}_panel_all`)).gone();
};
const startScrolling = () => soundly('start_scroll_screenshot_event');
const stopScrolling = () => soundly('stop_scroll_screenshot_event');
const cancelRecording = () => refusal('cancel_screen_recording_event', {});

/** What a command needs in order to get past its first check, and how what it began is ended. */
type Circumstances = Partial<
  Record<'first' | 'before' | 'after' | 'last', () => unknown> & {
    during: (refused: () => string | undefined) => unknown;
  }
>;

const CIRCUMSTANCES: Record<string, Circumstances> = {
  open_screenshot_event: { after: hidePanel('screenshot') },
  open_scroll_screenshot_event: { after: hidePanel('scroll_screenshot') },
  open_screen_recording_event: { after: hidePanel('screen_recording') },
  open_choose_wrap_event: { after: () => app.window('choose_wrap_window') },
  mobile_wrap_screenshot_event: { last: () => app.invoke('show_window', { label: 'main' }) },
  start_scroll_screenshot_event: { last: stopScrolling },
  save_scroll_screenshot: { first: startScrolling, last: stopScrolling },
  init_open_scroll_screenshot_image_window: {
    first: startScrolling,
    after: () => app.invoke('close_panel', { label: 'scroll_screenshot_image_panel' }),
    last: stopScrolling,
  },
  start_screen_recording_event: { after: cancelRecording },
  set_recording_start_time_event: {
    first: () => soundly('start_screen_recording_event'),
    last: cancelRecording,
  },
  generate_video_play_order: { before: layRecording },
  edited_recording_event: { first: () => app.set({ copy_auto_save: false }), before: layRecording },
  choose_screenshots_folder: { during: dismissDialog },
  choose_manual_save_path: { during: dismissDialog },
  'dialog.save': { during: dismissDialog },
  'dialog.ask': { during: dismissDialog },
};

test('a missing or mistyped argument is refused by name', async () => {
  expect(Object.keys(commands)).toHaveLength(82);
  for (const [name, signature] of table) {
    for (const [key, { mistyped, optional }] of Object.entries(signature)) {
      const refusalOf = (value: unknown) =>
        refusal(name, { ...soundArguments(signature), [key]: value });
      const frame = `invalid args \`${key}\` for command \`${name}\`: `;
      if (!optional)
        expect(await refusalOf(undefined)).toBe(
          `${frame}command ${name} missing required key ${key}`,
        );
      for (const value of mistyped) expect(await refusalOf(value)).toContain(frame);
    }
  }
});

test('a path with a NUL byte in it is refused before anything is opened', async () => {
  const photo = join(own, 'photo.png');
  const sticker = { path: `${photo}\0`, x: 0, y: 0, width: 8, height: 8, rotate: 0 };
  const cases = table.flatMap(([name, signature]) =>
    Object.entries(signature)
      .filter(([, { path }]) => path)
      .map(
        ([key]) => [name, { ...soundArguments(signature), [key]: `${photo}\0.png` }, key] as const,
      ),
  );
  const edit = soundArguments(commands.edited_recording_event);
  cases.push(['edited_recording_event', { ...edit, overlay: [sticker] }, 'overlay']);
  expect(cases.map(([name, , key]) => `${name} ${key}`)).toEqual(
    expect.arrayContaining([
      'overlay_image_event path',
      'preview_edit_image_event filePath',
      'edit_image_save_event previewFilePath',
    ]),
  );
  for (const [name, args, key] of cases) {
    expect(await refusal(name, args), name).toBe(
      `invalid args \`${key}\` for command \`${name}\`: invalid value: string, expected a path`,
    );
  }
  expect(ownFiles()).toEqual(untouched);
});

test.each(table.filter(([name]) => name !== 'exit_app'))(
  '%s copes with hostile arguments',
  async (name, signature) => {
    const sound = soundArguments(signature);
    const variants = Object.entries(signature).flatMap(([key, { hostile }]) =>
      hostile.map((value) => ({ ...sound, [key]: value })),
    );
    const { first, before, during, after, last } = CIRCUMSTANCES[name] ?? {};
    layOddFiles();
    await first?.();
    for (const args of [...variants, { ...sound, unknown: 'ignored' }]) {
      await before?.();
      let refused: string | undefined;
      const request = refusal(name, args).then((error) => {
        refused = error;
        return error;
      });
      const [error] = await Promise.all([request, during?.(() => refused)]);
      expect(error).not.toMatch(/^Command .* not (found|allowed)|std::|filesystem error/);
      await after?.();
      if (!first) await closeWindows();
      expect(ownFiles(), JSON.stringify(args).slice(0, 400)).toEqual(untouched);
    }
    await last?.();
    await closeWindows();
  },
);

test('the X server, which hangs up on a request of some megabytes, gets a label cut short', async () => {
  const label = 'x'.repeat(5000);
  await app.invoke('show_pin_window', { ...soundArguments(commands.show_pin_window), label });
  await expect.poll(() => app.visibleWindows('xxx')).toEqual([label.slice(0, 1024)]);
  await closeWindows();
});

test('a page that chokes on its data is closed, and the user is told', async () => {
  await app.invoke('open_ai_dialog_event', {
    actionType: 'qrcode',
    base64Data: '',
    qrcodeList: '[null]',
  });
  await app.toast('窗口意外退出');
  expect(`${await app.windowLabels()}`).not.toContain('ai_dialog');
});

test('after all that, a screenshot is taken and the application exits in order', async () => {
  await proveScreenshotsWork(app, desktop);
  app.invoke('exit_app', [null]).catch(() => {});
  expect(await app.exited()).toBe(0);
  expect(app.output).not.toMatch(/The page of .* died|A task failed/);
});
