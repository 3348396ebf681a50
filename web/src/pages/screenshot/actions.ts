import {
  type CommandArgs,
  chooseSaveAsPath,
  getAutoSavePath,
  invoke,
  logFailure,
  type Rect,
  type ScreenshotData,
} from '@/bridge';
import { composeImageToBase64, exportAnnotationLayer, type ScreenshotEvent } from '@/editor';
import { isEmpty, pageArea, toPage, useScreenStore } from '@/selection';
import { type AiActionType, openAiDialog, reportAiAction } from '@/services/aiActions';
import { trackEvent } from '@/services/usage';
import {
  captureArea,
  closePanel,
  cropCapture,
  isShown,
  monitorIdOf,
  useBgImageStore,
} from './capture';

type Action = (capture: ScreenshotData, region: Rect) => Promise<void>;
type Delivery = CommandArgs<'screenshot_crop_event'>['actionType'];

const DELIVERIES = {
  copy: { event_name: 'screenshot', from: 'copy', flag: '', failure: 'handlecopy error' },
  saveAs: { event_name: 'screenshot', from: 'saveAs', flag: '', failure: 'handleSaveAs error' },
  pin: {
    event_name: 'pin_image',
    from: 'screenshot',
    flag: 'stop_inactivation',
    failure: 'handlePin error',
  },
} as const;

async function deliver(actionType: Delivery, capture: ScreenshotData, region: Rect, filePath = '') {
  const { event_name, from, flag, failure } = DELIVERIES[actionType];
  const [layer, autoSavePath] = await Promise.all([exportAnnotationLayer(), getAutoSavePath()]);
  // A cancel in the meantime took the editor away, and the layer may lack its redactions.
  if (!isShown(capture)) return;

  invoke('screenshot_crop_event', {
    ...captureArea(capture, region),
    maskData: layer.base64Data,
    actionType,
    filePath,
    autoSavePath,
  }).catch(logFailure(failure));
  trackEvent({ event_name, content: { from, page_args: layer.page_args } });
  await closePanel(flag);
}

const saveAs: Action = async (capture, region) => {
  const target = await chooseSaveAsPath();
  await (target ? deliver('saveAs', capture, region, target) : closePanel());
};

function askAi(type: AiActionType): Action {
  return async (capture, region) => {
    reportAiAction(type);
    const picture = await cropCapture(capture, region, await composeImageToBase64());
    if (!isShown(capture)) return;
    await openAiDialog(type, picture);
    await closePanel('stop_inactivation');
  };
}

/** The back end opens the next window once this panel has left the screen. */
async function handOver(open: () => Promise<unknown>, failure: string) {
  await closePanel('stop_inactivation');
  await open().catch(logFailure(failure));
}

const ACTIONS: Record<Exclude<ScreenshotEvent, 'cancel'>, Action> = {
  copy: (capture, region) => deliver('copy', capture, region),
  pin: (capture, region) => deliver('pin', capture, region),
  saveAs,
  aiExtract: askAi('extract'),
  aiTranslate: askAi('translate'),
  aiExplain: askAi('explain'),
  longScreenshot: (capture, { x, y, width, height }) => {
    const region = {
      x,
      y,
      boundsWidth: width,
      boundsHeight: height,
      monitorIds: monitorIdOf(capture),
    };
    return handOver(() => invoke('open_scroll_screenshot_event', region), '打开长截图窗口失败:');
  },
  withWrap: () => handOver(() => invoke('open_choose_wrap_event'), '打开选壳窗口失败:'),
};

/** The capture that an action is working on. */
let busyWith: ScreenshotData | null = null;

export function isActionRunning(): boolean {
  return busyWith !== null && isShown(busyWith);
}

/**
 * Runs one action at a time, so a repeated key or click does its work once. An action that fails
 * leaves the panel open, with the region and its annotations.
 */
export async function runAction(name: ScreenshotEvent): Promise<void> {
  if (name === 'cancel') return closePanel();

  const { capture } = useBgImageStore.getState();
  if (!capture || isActionRunning()) return;
  // Only a double click asks for a copy before there is a region: it takes the whole capture.
  const { bounds } = useScreenStore.getState();
  const region = isEmpty(bounds) ? toPage(pageArea(capture), window.devicePixelRatio) : bounds;

  busyWith = capture;
  await ACTIONS[name](capture, region).catch(logFailure(`[截图] ${name} 失败:`));
  if (busyWith === capture) busyWith = null;
}
