import { create } from 'zustand';
import {
  chooseSaveAsPath,
  currentWindow,
  getAutoSavePath,
  invoke,
  logFailure,
  type ScrollScreenshotData,
  type Size,
  showToast,
} from '@/bridge';
import {
  hidePanel,
  isEmpty,
  resetRegion,
  toPage,
  toPhysical,
  useScreenStore,
  useWindowPositionStore,
} from '@/selection';
import { trackEvent } from '@/services/usage';

const START_DELAY_MS = 1500;
// A failed join's notice stays: the run has stopped until the user continues, which shows the
// start's notice, or saves or cancels, which clear the panel.
const TIP_MS = { start: 1000, error: null };

/** "grabbing": the region is being taken as an ordinary screenshot, so nothing of ours may show. */
type Phase = 'choosing' | 'grabbing' | 'starting' | 'scrolling';
export type Tip = keyof typeof TIP_MS;

interface ScrollPanelState {
  /** Null while the panel is hidden. */
  page: Size | null;
  phase: Phase;
  tip: Tip | null;
}

const HIDDEN: ScrollPanelState = { page: null, phase: 'choosing', tip: null };

export const useScrollPanelStore = create(() => HIDDEN);
const { getState, setState } = useScrollPanelStore;

let startTimer: number | undefined;
let tipTimer: number | undefined;

const screenId = () => currentWindow.label.replace('scroll_screenshot_panel_', '');
const physicalRegion = () => toPhysical(useScreenStore.getState().bounds, window.devicePixelRatio);

export function reset() {
  window.clearTimeout(startTimer);
  setState(HIDDEN);
  resetRegion();
}

export async function resetAndQuit() {
  // Hidden already: a late request to hide would hide the panel's next showing.
  if (getState().page === null) return;
  reset();
  await hidePanel('scroll_screenshot');
}

export function openPanel({
  monitorId,
  monitors,
  width,
  height,
  x,
  y,
  boundsWidth,
  boundsHeight,
}: ScrollScreenshotData) {
  reset();
  setState({ page: { width, height } });
  useWindowPositionStore
    .getState()
    .setMonitors(monitors.map((monitor) => toPage(monitor, window.devicePixelRatio)));
  const { setCanDraw, presetRegion } = useScreenStore.getState();
  const region = { x, y, width: boundsWidth, height: boundsHeight };
  if (monitorId !== 'None' && monitorId !== screenId()) setCanDraw(false);
  else if (!isEmpty(region)) presetRegion(region);
}

/** Once a run has begun only the back end can end it, and then tells the page to quit. */
export function cancel() {
  return getState().phase === 'scrolling' ? invoke('hide_scroll_screenshot_panel') : resetAndQuit();
}

export function showTip(tip: Tip) {
  window.clearTimeout(tipTimer);
  setState({ tip });
  const lifetime = TIP_MS[tip];
  if (lifetime !== null) tipTimer = window.setTimeout(() => setState({ tip: null }), lifetime);
}

async function beginRun() {
  const args = { screenId: screenId(), ...physicalRegion(), scaleFactor: window.devicePixelRatio };
  setState({ phase: 'scrolling' });
  await currentWindow.setIgnoreCursorEvents(true);
  if (getState().phase !== 'scrolling') return;
  try {
    await invoke('start_scroll_screenshot_event', args);
    await invoke('init_open_scroll_screenshot_image_window', args);
  } catch (error) {
    showToast('error', String(error));
    await invoke('hide_scroll_screenshot_panel');
  }
}

export function startScrolling() {
  if (getState().phase !== 'choosing') return;
  setState({ phase: 'starting' });
  showTip('start');
  startTimer = window.setTimeout(beginRun, START_DELAY_MS);
}

export function onRunStopped() {
  setState({ phase: 'choosing' });
  currentWindow.setIgnoreCursorEvents(false);
}

/** Delivers what the region shows now, as an ordinary screenshot. */
async function grab(actionType: 'copy' | 'saveAs', chooseFile: () => Promise<string | null>) {
  if (getState().phase === 'grabbing') return;
  window.clearTimeout(startTimer);
  setState({ phase: 'grabbing', tip: null });
  try {
    const [filePath, autoSavePath] = await Promise.all([chooseFile(), getAutoSavePath()]);
    if (filePath !== null) {
      const region = { monitorId: 'live', ...physicalRegion() };
      await invoke('screenshot_crop_event', {
        ...region,
        maskData: '',
        actionType,
        filePath,
        autoSavePath,
      });
    }
    await resetAndQuit();
  } catch (error) {
    logFailure('[长截图] 截图失败:')(error);
    setState({ phase: 'choosing' });
  }
}

export function copyRegion() {
  trackEvent({ event_name: 'scroll_screen', content: { from: 'only_save' } });
  return grab('copy', async () => '');
}

export function saveRegion() {
  return grab('saveAs', chooseSaveAsPath);
}
