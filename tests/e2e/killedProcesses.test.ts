import { existsSync, readdirSync, rmSync } from 'node:fs';
import { basename } from 'node:path';
import { setTimeout as hold } from 'node:timers/promises';
import { expect, test } from 'vitest';
import {
  type App,
  type AppWindow,
  launch,
  proveScreenshotsWork,
  startDesktop,
  startScreenshot,
  until,
} from './harness';
import { decodeFrames, probeMedia } from './harness/media';
import { findProcesses, hasEnded, isRunning, processTree } from './harness/process';
import { beginRecording, chooseRecordingRegion, endRecording } from './harness/recorder';
import { openStage, type StageColour, showStage, stageColourOf } from './harness/stage';
import { makeColourClip, openEditor } from './harness/videoEditor';

const REGION = { x: 40, y: 40, width: 320, height: 240 };
const PAGE_DIED = '窗口意外退出';

const desktop = await startDesktop({ size: '1280x800' });
const gallery = desktop.path('gallery');
const app = await launch(desktop, {
  args: ['--autostart'],
  store: { custom_screenshots_path: gallery },
});
const clip = await makeColourClip(desktop, 'clip.mp4');

const record = async (from = app) =>
  beginRecording(from, await chooseRecordingRegion(from, desktop, REGION));

async function signal(root: number | undefined, command: RegExp, name = 'SIGKILL') {
  const pid = await until(`a process like ${command}`, () => findProcesses(root, command)[0], {
    interval: 5,
  });
  process.kill(pid, name);
}

/** Ends the process that runs this window's page, and no other. */
async function crash({ page }: AppWindow) {
  (await page.createCDPSession()).send('Page.crash').catch(() => {});
  await app.toast(PAGE_DIED);
}

async function close(label: string) {
  const window = await app.window(label);
  await app.invoke('close_panel', { label: window.label });
  await window.gone();
}

/** Starts an export and freezes its ffmpeg in mid-work. */
async function stallExport(from: App) {
  const opened = await from.main.record<{ outputPath: string }>('video_crop_data');
  // The data of an editor that a test before closed early can still come, for its own folder.
  const earlier = new Set(
    existsSync(app.path('ScreenRecordings')) ? recordingFolders().map(({ name }) => name) : [],
  );
  await openEditor(from, clip);
  const { outputPath } = await until("the editor's data", () =>
    opened.find((data) => !earlier.has(basename(data.outputPath))),
  );
  const outcome = from
    .invoke('edited_recording_event', {
      ...{ actionType: 'copy', format: 'gif', startTime: 0, endTime: 8, cropAdjusted: false },
      ...{ playOrder: 'normal', speed: 0.1, loopCount: 1, isInfiniteLoop: true, resolution: '' },
      ...{ outputPath, overlay: [] },
    })
    .catch(String);
  await until('the export to be under way', () =>
    galleryFiles().some((name) => name.startsWith('.pending')),
  );
  await signal(from.process.pid, /-c:v gif/, 'SIGSTOP');
  return { outputPath, outcome };
}

const galleryFiles = () => (existsSync(gallery) ? readdirSync(gallery) : []);
const recordingFolders = () => readdirSync(app.path('ScreenRecordings'), { withFileTypes: true });
const halfWritten = (folder: string) =>
  readdirSync(folder).filter((name) => name.startsWith('.pending-'));

/** Only one instance runs at a time; the ones below begin without the file's own. */
async function beginAfresh() {
  if (!hasEnded(app.process)) await app.quit();
  rmSync(app.path('ScreenRecordings'), { recursive: true, force: true });
}

/** Kills the application and whatever it had started, as a power cut would. */
async function killOutright(killed: App) {
  const children = processTree(killed.process.pid);
  killed.process.kill('SIGKILL');
  await killed.exited();
  for (const pid of children.filter(isRunning)) process.kill(pid, 'SIGKILL');
}

/** Starts afresh and waits for the editor that offers the take it finds. */
async function restartAndFindTheTake() {
  const again = await launch(desktop, { args: ['--autostart'] });
  const editor = await again.window('video_crop_window_');
  await editor.find({ css: 'button:enabled', text: '导出' });
  return { again, editor };
}

/** Once the editor that offered a take is closed, the take is an ordinary work folder again. */
async function proveTheTakeIsNotKeptForEver(from: App, editorLabel: string) {
  await from.invoke('close_panel', { label: editorLabel });
  expect(await from.quit()).toBe(0);
  const last = await launch(desktop, { args: ['--autostart'] });
  await expect.poll(() => recordingFolders().filter((entry) => entry.isDirectory())).toEqual([]);
  expect(await last.visibleWindows('video_crop_window_')).toEqual([]);
  expect(await last.quit()).toBe(0);
}

test('a recording whose ffmpeg is killed ends at once, and says so', async () => {
  const bar = await record();
  await signal(app.process.pid, /x11grab/);
  await app.toast('录制意外中断');
  await bar.gone();
  await close('video_crop_window_');
  expect(await app.visibleWindows('screen_recording')).toEqual([]);
});

test('an export whose ffmpeg is killed says so, and keeps the recording', async () => {
  const { outputPath, outcome } = await stallExport(app);
  await signal(app.process.pid, /-c:v gif/);
  await app.toast('视频处理失败');
  expect(await outcome).toContain('裁剪视频失败');
  expect(galleryFiles()).toEqual([]);
  expect(readdirSync(outputPath)).toContain('record.mp4');
  await close('video_crop_window_');
});

test("a recording outlives its bar's page and its editor's", async () => {
  await crash(await record());
  const editor = await app.window('video_crop_window_');
  await editor.find({ css: 'button:enabled', text: '导出' });

  const deliveries = await app.main.record('video_crop_data');
  await crash(editor);
  await expect.poll(() => deliveries).toMatchObject([{ success: true }]);
  await close('video_crop_window_');
});

test("a scroll screenshot ends with its bar's page, and gives the wheel back", async () => {
  const { x, y, width, height } = REGION;
  await app.invoke('open_scroll_screenshot_event', {
    x,
    y,
    boundsWidth: width,
    boundsHeight: height,
    monitorIds: 'all',
  });
  await (await app.window('scroll_screenshot_panel_all')).click('开始滚动');
  await crash(await app.window('scroll_renderbar_panel'));
  await expect.poll(() => app.visibleWindows('scroll_')).toEqual([]);
  await app.logged('鼠标钩子已卸载');
});

test('a recording goes on without the sound server, and says so', async () => {
  const panel = await chooseRecordingRegion(app, desktop, REGION);
  await panel.click('声音');
  await panel.click('麦克风');
  const bar = await beginRecording(app, panel);
  await signal(desktop.pid, /^pulseaudio/);
  await app.toast('声音已中断');
  const { video } = await endRecording(app, bar);
  expect((await probeMedia(video)).hasSound).toBe(true);
});

test('when every page is killed during a screenshot, the desktop is freed and the next one works', async () => {
  const panel = await startScreenshot(app, desktop);
  for (const pid of findProcesses(app.process.pid, /--type=renderer/)) process.kill(pid, 'SIGKILL');
  await panel.gone();
  await app.logged('页面已就绪: screenshot_panel_all', 2);
  await app.attach();
  await proveScreenshotsWork(app, desktop);
  expect(await app.quit()).toBe(0);
});

test('being told to end in the middle of everything leaves no process and no half file', async () => {
  const busy = await launch(desktop);
  const before = galleryFiles();
  await stallExport(busy);
  const request = { ...REGION, screenId: 'all', scaleFactor: 1 };
  await busy.invoke('start_scroll_screenshot_event', request);
  await busy.invoke('start_screen_recording_event', {
    ...request,
    clarity: '',
    format: 'mp4',
    microphone: '',
    speaker: false,
  });
  await busy.invoke('choose_manual_save_path');
  await busy.invoke('open_screenshot_event');

  const processes = processTree(busy.process.pid);
  busy.process.kill('SIGTERM');
  expect(await busy.exited()).toBe(0);
  await expect.poll(() => processes.filter(isRunning)).toEqual([]);
  expect(galleryFiles()).toEqual(before);
});

test('a kill in mid-export keeps the recording for the next start, which leaves no half file', async () => {
  await beginAfresh();
  // A store this large takes long enough to write that a kill can land in the middle. Each value
  // stays within what one setting may hold, and all within what the file may.
  const fillers = Array.from({ length: 14 }, (_, index) => `filler_${index}`);
  const store = Object.fromEntries(fillers.map((key) => [key, 'x'.repeat(1_000_000)]));
  const killed = await launch(desktop, { store });
  const { outputPath } = await stallExport(killed);
  killed.invoke('store.set', { key: 'filler_0', value: 'y'.repeat(1_000_000) }).catch(() => {});
  await until('the store to be half written', () => halfWritten(killed.path()).length > 0, {
    interval: 1,
  });
  await killOutright(killed);
  expect(halfWritten(gallery)).not.toEqual([]);

  const { again, editor } = await restartAndFindTheTake();
  expect([...halfWritten(gallery), ...halfWritten(again.path())]).toEqual([]);
  expect(readdirSync(outputPath)).toContain('record.mp4');
  for (const key of fillers) await again.invoke('store.delete', { key });
  await proveTheTakeIsNotKeptForEver(again, editor.label);
});

test('a take whose stop failed is finished, without its pause, at the next start', async () => {
  await beginAfresh();
  const stage = await openStage(desktop, REGION);
  const showing = (colour: StageColour) => showStage(desktop, stage, colour, REGION);
  await showing('red');
  const failing = await launch(desktop, { args: ['--autostart'] });
  const bar = await record(failing);
  await bar.click('暂停');
  await bar.find('继续');
  await failing.logged('录制已暂停');
  await showing('yellow');
  await hold(1000);
  await bar.click('继续');
  // Green as soon as the take goes on, so that what yellow it keeps is the pause's.
  stage.show('green');
  await bar.find('暂停');
  await showing('green');
  await hold(500);
  const editorData = await failing.main.record<{ success: boolean }>('video_crop_data');
  await bar.click('结束录制');
  // The trim that makes the take into its video.
  await signal(failing.process.pid, /-force_key_frames .*\.pending-/);
  await until('the failed stop', () => editorData[0]);
  expect(editorData[0].success).toBe(false);
  expect(await failing.quit()).toBe(0);

  const { again, editor } = await restartAndFindTheTake();
  const [folder] = recordingFolders().filter((entry) => entry.isDirectory());
  const video = app.path('ScreenRecordings', folder.name, 'record.mp4');
  const colours = (await decodeFrames(video)).map(stageColourOf);
  expect(colours).toContain('green');
  expect(colours).not.toContain('yellow');
  expect(halfWritten(app.path('ScreenRecordings', folder.name))).toEqual([]);
  await proveTheTakeIsNotKeptForEver(again, editor.label);
});
