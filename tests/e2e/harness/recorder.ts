import { join } from 'node:path';
import type { App } from './app';
import type { AppWindow } from './appWindow';
import { clockAsCountdownLeaves } from './clock';
import type { Desktop } from './desktop';
import { centre, type Rect } from './geometry';
import { PATIENCE_MS, until } from './until';

interface VideoCropData {
  success: boolean;
  outputPath: string;
  format: string;
  duration: number;
  width: number;
  height: number;
}

/** Opens the recording panel with its shortcut and drags out the region. */
export async function chooseRecordingRegion(
  app: App,
  desktop: Desktop,
  { x, y, width, height }: Rect,
): Promise<AppWindow> {
  await until('ffmpeg to be found', () => app.setting('ffmpeg_installed'));
  await desktop.press('alt+r');
  const panel = await app.window('screen_recording_panel_all');
  await panel.page.waitForSelector('#operation-btn');
  await panel.focused();
  await desktop.drag({ x, y }, { x: x + width, y: y + height });
  await panel.find('开始录制');
  return panel;
}

/** Starts, sits out the countdown and returns the bar once its first second has passed. */
export async function beginRecording(app: App, panel: AppWindow): Promise<AppWindow> {
  const starts = app.timesLogged('录制已成功启动');
  await panel.click('开始录制');
  await app.logged('录制已成功启动', starts + 1);
  const bar = await app.window('recorder_bar_panel');
  await bar.find({ css: 'button:enabled', text: '结束录制' });
  return bar;
}

/** Ends the recording on the bar and returns what the editor is told and its title, closing it again. */
export async function endRecording(app: App, bar: AppWindow) {
  const results = await app.main.record<VideoCropData>('video_crop_data');
  await bar.click('结束录制');
  const result = await closeEditorOf(app, results);
  return { ...result, video: join(result.outputPath, 'record.mp4') };
}

/** Waits for what the editor of a finished recording is told, and closes that editor again. */
export async function closeEditorOf<T>(app: App, told: T[]) {
  const result = await until('the finished recording', () => told[0], {
    timeout: 4 * PATIENCE_MS,
  });
  const editor = await app.window('video_crop_window_');
  const title = await editor.title();
  await app.invoke('close_panel', { label: editor.label });
  await editor.gone();
  return { ...result, title };
}

/**
 * Records `region` from its countdown on, with a running clock at `clock` beside the countdown,
 * and returns the video and the clock's reading on the screen as the countdown was seen gone.
 */
export async function recordPastCountdown(app: App, desktop: Desktop, region: Rect, clock: Rect) {
  const panel = await chooseRecordingRegion(app, desktop, region);
  await panel.click('开始录制');
  const middle = { ...centre(region), width: 8, height: 8 };
  const { reading } = await clockAsCountdownLeaves(desktop, clock, middle);
  const bar = await app.window('recorder_bar_panel');
  await bar.find({ css: 'button:enabled', text: '结束录制' });
  const { video } = await endRecording(app, bar);
  return { video, readingAsCountdownLeft: reading };
}
