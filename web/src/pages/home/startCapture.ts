import { currentWindow, invoke, log, logFailure, store } from '@/bridge';

/**
 * The back end shows the window again when the capture ends or is refused, and captures nothing
 * before the screen has let go of it.
 */
async function stepAside() {
  if ((await store.get('hide_home_screenshot')) === false) return;
  await store.set('fullscreen_closed_show_main_window', true);
  await currentWindow.hide();
}

export async function startScreenshot() {
  log.info('打开截图窗口');
  await stepAside();
  await invoke('open_screenshot_event').catch(logFailure('打开截图窗口失败:'));
}

export async function startScreenRecording() {
  // Without ffmpeg the answer is a message, not the recording panel.
  if (await store.get('ffmpeg_installed')) await stepAside();
  await store.set('used_screen_recording', true);
  await invoke('open_screen_recording_event').catch(logFailure('打开录屏窗口失败:'));
}

export async function startScrollScreenshot() {
  log.info('打开长截图窗口');
  await stepAside();
  const noRegion = { x: 0, y: 0, boundsWidth: 0, boundsHeight: 0, monitorIds: 'None' };
  await invoke('open_scroll_screenshot_event', noRegion).catch(logFailure('打开长截图窗口失败:'));
}
