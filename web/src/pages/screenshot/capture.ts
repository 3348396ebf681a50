import { create } from 'zustand';
import { invoke, log, pngDataUrl, type Rect, type ScreenshotData } from '@/bridge';
import { ToolType, useToolBarStore } from '@/editor';
import { type CloseFlag, hidePanel, resetRegion, toPhysical } from '@/selection';

const LABEL_PREFIX = 'screenshot_panel_';

/** The frozen desktop on show; null between captures, when the page is empty. */
export const useBgImageStore = create<{ capture: ScreenshotData | null }>(() => ({
  capture: null,
}));

function replaceCapture(capture: ScreenshotData | null): void {
  useBgImageStore.setState({ capture });
  useToolBarStore.getState().setToolBarState(ToolType.Select);
  resetRegion();
}

export function showCapture(capture: ScreenshotData): void {
  const { fileName, ...logged } = capture;
  if (!fileName) return;
  log.info('[截图] 前端收到截图数据:', logged);
  replaceCapture(capture);
}

export function clearCapture(): void {
  replaceCapture(null);
}

export function isShown(capture: ScreenshotData): boolean {
  return useBgImageStore.getState().capture === capture;
}

/** With the flag "stop_inactivation" the work goes on in another window, and the main one stays away. */
export async function closePanel(flag?: CloseFlag): Promise<void> {
  if (!useBgImageStore.getState().capture) return;
  clearCapture();
  await hidePanel('screenshot', flag);
}

export function monitorIdOf(capture: ScreenshotData): string {
  return capture.label.replace(LABEL_PREFIX, '');
}

/** A region of the page as the back end's commands take it. */
export function captureArea(capture: ScreenshotData, region: Rect) {
  return { monitorId: monitorIdOf(capture), ...toPhysical(region, window.devicePixelRatio) };
}

/** The region, under an annotation layer if one is given, as a data URL. */
export async function cropCapture(
  capture: ScreenshotData,
  region: Rect,
  maskData = '',
): Promise<string> {
  return pngDataUrl(
    await invoke('crop_image_event', { ...captureArea(capture, region), maskData }),
  );
}
