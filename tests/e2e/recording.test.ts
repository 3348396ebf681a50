import { closeSync, existsSync, openSync, readdirSync, readFileSync, writeSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as hold } from 'node:timers/promises';
import { expect, test } from 'vitest';
import { type App, centre, launch, type Rect, startDesktop, until } from './harness';
import { clockReading, clockUnitsBetween, openClock } from './harness/clock';
import { decodeFrames, inDecodedFrame, probeMedia } from './harness/media';
import { findProcesses, starveMainThread } from './harness/process';
import {
  beginRecording,
  chooseRecordingRegion,
  closeEditorOf,
  endRecording,
  recordPastCountdown,
} from './harness/recorder';
import { openStage, type StageColour, showStage, stageColourOf } from './harness/stage';

const REGION = { x: 200, y: 100, width: 321, height: 241 };

const desktop = await startDesktop({ size: '1280x720' });
const stage = await openStage(desktop, { x: 100, y: 50, width: 800, height: 500 });
const start = () =>
  launch(desktop, { args: ['--autostart'], env: { XDG_DATA_HOME: desktop.path("it's 100%d") } });
const app = await start();

/** The folder and the ffmpeg process of the latest recording. */
function capture(of: App) {
  const status = `/proc/${of.lastLogged('进程ID')}/status`;
  return {
    folder: of.lastLogged('录制输出路径'),
    // An orphan stays a zombie where the first process reaps nothing.
    isRunning: () => existsSync(status) && !/^State:\s+Z/m.test(readFileSync(status, 'utf8')),
  };
}

const show = (colour: StageColour) => showStage(desktop, stage, colour, REGION);

test('a recording holds the region and nothing else, without countdown and pause', async () => {
  await show('red');
  const panel = await chooseRecordingRegion(app, desktop, REGION);
  const bar = await beginRecording(app, panel);
  expect(await bar.bounds()).toEqual({ x: 265, y: 351, width: 256, height: 44 });

  // On the dimmed part, so that the pointer stays out of the picture.
  await desktop.click({ x: 700, y: 200 });
  await until('the click to reach the window beneath', () => stage.clicks === 1);
  await show('green');
  await hold(1000);
  await bar.click('暂停');
  await bar.find('继续');
  await show('yellow');
  await hold(500);
  await show('blue');
  await bar.click('继续');
  await bar.find('暂停');
  const resumedAt = Date.now();
  await hold(1500);
  const blueAtLeast = (Date.now() - resumedAt) / 1000;
  const { video, ...result } = await endRecording(app, bar);

  const media = await probeMedia(video);
  expect(result).toMatchObject({ success: true, format: 'mp4', width: 320, height: 240 });
  expect(media).toMatchObject({ width: 320, height: 240, hasSound: true });
  expect(Math.abs(result.duration + 0.5 - media.duration)).toBeLessThan(0.6);
  const colours = (await decodeFrames(video)).map(stageColourOf);
  expect(colours.filter((colour, i) => colour !== colours[i - 1])).toEqual([
    'red',
    'green',
    'blue',
  ]);
  expect(colours.filter((colour) => colour === 'blue').length / 30).toBeGreaterThan(
    blueAtLeast - 0.3,
  );

  expect(result.outputPath).toContain("it's 100%d");
  await expect.poll(() => readdirSync(result.outputPath)).toEqual(['covers', 'record.mp4']);
  expect(readdirSync(join(result.outputPath, 'covers'))).toHaveLength(12);
  expect(await app.visibleWindows()).toEqual([]);
});

test('a stop as soon as the countdown ends keeps no countdown', async () => {
  await show('green');
  const panel = await chooseRecordingRegion(app, desktop, REGION);
  const results = await app.main.record<{ outputPath: string }>('video_crop_data');
  await panel.click('开始录制');
  const bar = await app.window('recorder_bar_panel');
  await app.invoke('stop_screen_recording_event');
  // The bar's own button would have closed it.
  await app.invoke('close_panel', { label: bar.label });
  await bar.gone();
  const { outputPath } = await closeEditorOf(app, results);

  const colours = (await decodeFrames(join(outputPath, 'record.mp4'))).map(stageColourOf);
  expect(new Set(colours)).toEqual(new Set(['green']));
  expect(colours.length).toBeLessThan(30);
});

test('the take begins as the countdown leaves the screen', async () => {
  await show('red');
  // Beside the countdown, which shows over the middle of the region. A step of the clock is three
  // frames of the take.
  const clockArea = { x: REGION.x + 12, y: REGION.y + 88, width: 64, height: 64 };
  const clock = await openClock(desktop, clockArea, 100);
  const { video, readingAsCountdownLeft } = await recordPastCountdown(
    app,
    desktop,
    REGION,
    clockArea,
  );
  clock.close();

  const SIDE = 64;
  const inFrame = (area: Rect) => inDecodedFrame(area, REGION, SIDE);
  const frames = await decodeFrames(video, SIDE);
  const middle = centre(REGION);
  const underCountdown = inFrame({ x: middle.x - 20, y: middle.y - 20, width: 40, height: 40 });
  expect(frames.map((frame) => stageColourOf(frame.crop(underCountdown)))).not.toContain('other');
  // The first frame shows what the screen held as the countdown was seen gone: the same reading,
  // the one before (the countdown had left a moment earlier) or the one after.
  const first = clockReading(frames[0].crop(inFrame(clockArea)));
  expect(clockUnitsBetween(readingAsCountdownLeft - 1, first)).toBeLessThanOrEqual(2);
});

test('nothing of a pause is in the take, and no capture runs during one', async () => {
  const clock = await openClock(desktop, REGION);
  const bar = await beginRecording(app, await chooseRecordingRegion(app, desktop, REGION));
  const capturing = () => findProcesses(app.process.pid, /x11grab/).length > 0;
  const clockOnScreen = async () => clockReading(await desktop.screen.capture(REGION));
  let pauses = app.timesLogged('录制已暂停');
  const PAUSES = [
    [10, 300],
    [5, 3000],
  ] as const;
  // What the clock showed once each pause had stopped the frames, and as it was about to end.
  const whilePaused: number[] = [];
  for (const [count, pauseMs] of PAUSES) {
    for (let pause = 0; pause < count; pause++) {
      await hold(400);
      await bar.click('暂停');
      await bar.find('继续');
      await app.logged('录制已暂停', ++pauses);
      whilePaused.push(await clockOnScreen());
      if (pauseMs > 1000) await until('no capture during the pause', () => !capturing());
      await hold(pauseMs);
      whilePaused.push(await clockOnScreen());
      await bar.click('继续');
      await bar.find('暂停');
    }
  }
  await hold(400);
  const { video } = await endRecording(app, bar);
  clock.close();

  // A frame taken during a pause shows the clock between what the screen showed in that pause.
  // The clock goes round every 20 seconds, so readings count on from the first frame's.
  const frames = (await decodeFrames(video)).map(clockReading);
  const countOn = (readings: number[]) => {
    let last = frames[0];
    let total = last;
    return readings.map((reading) => {
      total += clockUnitsBetween(last, reading);
      last = reading;
      return total;
    });
  };
  const spans = countOn(whilePaused);
  const taken = countOn(frames);
  const duringPauses = taken.filter((reading) =>
    spans.some((from, i) => i % 2 === 0 && reading > from && reading < spans[i + 1]),
  );
  expect(duringPauses).toEqual([]);
  // And it holds what came between them: each resumed part has a frame of its own.
  const resumed = spans
    .filter((_, i) => i % 2 === 1)
    .map((end, i) =>
      taken.some((at) => at >= end && at <= (spans[2 * i + 2] ?? Number.POSITIVE_INFINITY)),
    );
  expect(resumed).not.toContain(false);
});

test('a pause keeps what an encoder that fell behind had still to write', async () => {
  await show('red');
  const panel = await chooseRecordingRegion(app, desktop, REGION);
  // With a second input, ffmpeg takes frames on a thread of their own and queues them.
  await panel.click('声音');
  await panel.click('麦克风');
  const bar = await beginRecording(app, panel);
  const asked = app.output.length;
  const giveBack = starveMainThread(Number(app.lastLogged('进程ID')));
  try {
    // The user goes on for a moment while ffmpeg takes frames that it does not yet write.
    await hold(500);
    await show('green');
    await bar.click('暂停');
    // Held back until the pause has either asked ffmpeg to quit or begun to wait for it.
    await until('the pause to reach ffmpeg', () =>
      /已成功发送退出命令到FFmpeg|等待FFmpeg写完/.test(app.output.slice(asked)),
    );
  } finally {
    giveBack();
  }
  await bar.find('继续');
  await show('blue');
  await bar.click('继续');
  await bar.find('暂停');
  await hold(500);
  const { video } = await endRecording(app, bar);

  const colours = (await decodeFrames(video)).map(stageColourOf);
  expect(colours.filter((colour, i) => colour !== colours[i - 1])).toEqual([
    'red',
    'green',
    'blue',
  ]);
});

test('the toolbar shapes the region and chooses a silent GIF', async () => {
  const panel = await chooseRecordingRegion(app, desktop, REGION);
  await panel.click('比例');
  await panel.click('16:9');
  await panel.click('宽');
  await desktop.type('640');
  await desktop.press('Return');
  await panel.find('640*360');
  await panel.click('格式');
  await panel.click('GIF');

  const { video, ...result } = await endRecording(app, await beginRecording(app, panel));

  expect(result).toMatchObject({ success: true, format: 'gif', title: '视频裁剪' });
  expect(await probeMedia(video)).toMatchObject({ width: 640, height: 360, hasSound: false });
});

test('a damaged segment is a reported failure that keeps the take, and says where', async () => {
  const bar = await beginRecording(app, await chooseRecordingRegion(app, desktop, REGION));
  const ended = app.timesLogged('FFmpeg进程暂停');
  await bar.click('暂停');
  await bar.click('继续');
  await bar.find('暂停');
  const { folder } = capture(app);
  const segment = join(folder, 'segment_000.mp4');
  await app.logged('FFmpeg进程暂停', ended + 1);
  const damaged = openSync(segment, 'r+');
  writeSync(damaged, Buffer.alloc(64));
  closeSync(damaged);

  expect(await endRecording(app, bar)).toMatchObject({ success: false, outputPath: '' });
  await app.toast(`录制未能完成，已保留在 ${folder}，下次启动时将再次打开`);
  // Marked, so that the next start tries again rather than clear it away.
  expect(readdirSync(folder)).toEqual([
    '.unfinished.json',
    'segment_000.mp4',
    'segment_001.mp4',
    'speaker_record.wav',
  ]);
});

const REQUEST = {
  ...REGION,
  screenId: 'all',
  clarity: '1080P',
  format: 'mp4',
  microphone: '',
  speaker: true,
};

test('a second start is refused, and a cancel during the start leaves nothing', async () => {
  const [, second] = await Promise.allSettled([
    app.invoke('start_screen_recording_event', REQUEST),
    app.invoke('start_screen_recording_event', REQUEST),
    app.invoke('cancel_screen_recording_event'),
  ]);

  expect(second.status).toBe('rejected');
  await app.logged('录制已取消');
  expect(capture(app).isRunning()).toBe(false);
  expect(readdirSync(capture(app).folder)).toEqual([]);
  await expect(app.invoke('stop_screen_recording_event')).rejects.toThrow('没有正在进行的录制');
});

test('a microphone that is not listed fails the start and takes the panel away', async () => {
  const panel = await chooseRecordingRegion(app, desktop, REGION);
  await app.invoke('start_screen_recording_event', { ...REQUEST, microphone: 'speaker.monitor' });
  await app.toast('启动录制失败');
  await panel.gone();
});

test.each([
  ['Escape', () => desktop.press('Escape')],
  ['a right click', () => desktop.click(centre(REGION), { button: 'right' })],
])('%s leaves the panel', async (_, leave) => {
  const panel = await chooseRecordingRegion(app, desktop, REGION);
  await leave();
  await panel.gone();
});

test('a bar left over from a recording that was stopped elsewhere serves the next one', async () => {
  const starts = await app.main.record('start_screen_recording_event');
  const left = await beginRecording(app, await chooseRecordingRegion(app, desktop, REGION));
  await app.invoke('stop_screen_recording_event');
  const editor = await app.window('video_crop_window_');
  await app.invoke('close_panel', { label: editor.label });
  await editor.gone();
  expect(await left.isVisible()).toBe(true);

  await beginRecording(app, await chooseRecordingRegion(app, desktop, REGION));
  await until('the bar to start again', () => starts.length === 2);
  const bar = await app.window('recorder_bar_panel');
  await bar.focused();
  // Counted from naught again, it can be stopped after its first second.
  await until('the first second', async () => (await bar.text()).startsWith('00:01/'));
  await bar.find({ css: 'button:enabled', text: '结束录制' });
  await endRecording(app, bar);
});

async function startCapturing() {
  const fresh = await start();
  await until('ffmpeg to be found', () => fresh.setting('ffmpeg_installed'));
  await fresh.invoke('start_screen_recording_event', REQUEST);
  await fresh.logged('录制已成功启动');
  expect(capture(fresh).isRunning()).toBe(true);
  return fresh;
}

test('ffmpeg outlives neither an exit, also during a stop, nor a kill', async () => {
  await beginRecording(app, await chooseRecordingRegion(app, desktop, REGION));
  expect(await app.quit()).toBe(0);
  expect(capture(app).isRunning()).toBe(false);
  expect(readdirSync(capture(app).folder)).toEqual([]);

  const stopping = await startCapturing();
  await stopping.invoke('stop_screen_recording_event');
  expect(await stopping.quit()).toBe(0);
  expect(capture(stopping).isRunning()).toBe(false);

  const killed = await startCapturing();
  killed.process.kill('SIGKILL');
  await expect.poll(capture(killed).isRunning).toBe(false);
});
