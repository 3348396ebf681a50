import { mkdirSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { test } from 'vitest';
import { launch, Picture, proveScreenshotsWork, startDesktop, until } from '../tests/e2e/harness';
import { processTree } from '../tests/e2e/harness/process';
import { ffmpeg, openEditor } from '../tests/e2e/harness/videoEditor';
import { allocatedMb, descriptorCount, report, threadCount } from './runner';

const OPERATIONS = 500;
/** By then every cache and pool has filled. */
const WARM_UP = 100;
/** Idle workers end after half a minute. */
const REST_MS = 35_000;
const REGION = { x: 40, y: 40, width: 400, height: 300 };

const desktop = await startDesktop({ size: '1280x800' });
await desktop.paint(Picture.pattern(1280, 800));
const clip = desktop.path('clip.mp4');
await ffmpeg(desktop, '-f', 'lavfi', '-i', 'testsrc=s=320x240:d=1', '-pix_fmt', 'yuv420p', clip);
mkdirSync(desktop.path('saved'));

// A gallery that grows would rightly take more memory.
const app = await launch(desktop, {
  store: { copy_auto_save: false, manual_save: false, manual_save_path: desktop.path('saved') },
});
// Among the application's own files, as the gallery's are: pages may open no others.
const picture = Picture.pattern(800, 600).write(app.path('picture.png'));

/** Waits until the window shows something, and closes it. */
async function glanceAt(label: string) {
  const window = await app.window(label);
  await window.page.waitForSelector('#root *');
  await app.invoke('close_panel', { label: window.label });
  await window.gone();
}

const opening = (label: string, command: string, args: object) => async () => {
  await app.invoke(command, args);
  await glanceAt(label);
};
const settings = (label: string) => opening(label, 'create_window', { label });
const crop = (actionType: string) => ({
  ...{ monitorId: 'all', ...REGION, maskData: '' },
  ...{ actionType, filePath: desktop.path('saved/crop.png'), autoSavePath: '' },
});

async function beginRecording() {
  const region = { screenId: 'all', ...REGION };
  await app.invoke('open_screen_recording_event');
  await app.invoke('start_screen_recording_event', {
    ...{ ...region, clarity: '1080P', format: 'mp4' },
    ...{ microphone: 'Microphone', speaker: true },
  });
  await app.invoke('set_recording_start_time_event', { ...region, seconds: 0 });
  await app.window('recorder_bar_panel');
}

const screenshot = () => proveScreenshotsWork(app, desktop);

const ROUND: (() => Promise<unknown>)[] = [
  screenshot,
  () => app.invoke('screenshot_crop_event', crop('saveAs')),
  () => app.invoke('screenshot_qr_code_event', crop('')),
  opening('pin_panel_', 'screenshot_crop_event', crop('pin')),
  opening('preview_window', 'show_preview_window', {
    ...{ imgUrl: `korvo-file://localhost${picture}`, imageName: 'picture.png' },
    ...{ mode: 'preview', realPath: picture },
  }),
  () =>
    app.invoke('preview_edit_image_event', {
      filePath: picture,
      newFileName: 'turned.png',
      operations: ['rotate90'],
    }),
  opening('ai_dialog_window_', 'open_ai_dialog_event', {
    actionType: 'qrcode',
    base64Data: '',
    qrcodeList: '[]',
  }),
  settings('save_window'),
  settings('shortcut_window'),
  screenshot,
  opening('choose_wrap_window', 'open_choose_wrap_event', {}),
  () =>
    app.invoke('choose_wrap_event', {
      wrapName: 'MacBookPro13.png',
      isMobile: false,
      cursorX: 0,
      cursorY: 0,
    }),
  async function scrollScreenshot() {
    await app.invoke('start_scroll_screenshot_event', {
      screenId: 'all',
      ...REGION,
      scaleFactor: 1,
    });
    await app.invoke('save_scroll_screenshot', { ...crop('copy'), monitorId: '' });
    await glanceAt('scroll_renderbar_panel');
  },
  async function cancelledRecording() {
    await beginRecording();
    await app.invoke('cancel_screen_recording_event');
    await app.invoke('hide_fullscreen_panel', { panelType: 'screen_recording', flag: '' });
    await glanceAt('recorder_bar_panel');
  },
  async function recording() {
    await beginRecording();
    await app.invoke('pause_screen_recording_event');
    await app.invoke('resume_screen_recording_event');
    await (await app.window('recorder_bar_panel')).click({
      css: 'button:enabled',
      text: '结束录制',
    });
    await (await app.window('video_crop_window_')).find({ css: 'button:enabled', text: '导出' });
    await glanceAt('video_crop_window_');
  },
  async function videoExport() {
    const editor = await openEditor(app, clip);
    await editor.click('导出');
    await until('the editor to close', () => editor.page.isClosed());
  },
  () => app.invoke('get_audio_devices_event'),
  () => app.invoke('sync_global_shortcut_event'),
  () => app.invoke('reflash_screenshots'),
  () => app.invoke('set_feedback_device_info'),
];

async function levelsAfter(operations: number) {
  for (let done = 0; done < operations; done++) await ROUND[done % ROUND.length]();
  await sleep(REST_MS);
  const { pid } = app.process;
  return {
    'allocated MB': allocatedMb(pid),
    threads: threadCount(pid),
    descriptors: descriptorCount(pid),
    processes: processTree(pid).length,
    windows: (await desktop.screen.topLevelIds()).length,
  };
}

test('long use stays level', { timeout: 3_600_000 }, async () => {
  await until('ffmpeg', () => app.setting('ffmpeg_installed'));
  const early: Record<string, number> = await levelsAfter(WARM_UP);
  for (const [name, late] of Object.entries(await levelsAfter(OPERATIONS - WARM_UP))) {
    report(`${name} after ${WARM_UP} mixed operations`, early[name], '');
    report(`${name} after ${OPERATIONS}, over that`, late / early[name], 'x', 1.1);
  }
});
