import { message } from 'antd';
import {
  baseName,
  type CommandArgs,
  chooseSaveAsPath,
  dirName,
  freshFileUrl,
  invoke,
  joinPath,
  logFailure,
  type PreviewData,
  pngDataUrl,
} from '@/bridge';
import { composeImageToBase64, exportAnnotationLayer, type ScreenshotEvent } from '@/editor';
import { type AiActionType, openAiDialog, reportAiAction } from '@/services/aiActions';
import { pinLabel } from '@/services/pinLabel';
import { trackEvent } from '@/services/usage';
import { closePreview, showPicture, usePreviewImageStore } from './previewStore';

export interface Edit {
  picture: PreviewData;
  /** The picture as the viewer showed it, turned and mirrored: the file that is drawn on. */
  workingCopy: string;
}

type Action = (edit: Edit) => Promise<void>;
type SaveRequest = Omit<CommandArgs<'edit_image_save_event'>, 'previewFilePath' | 'maskData'>;

export function sourceFile({ realPath, imageName }: PreviewData): string {
  return joinPath(dirName(realPath), imageName);
}

/** False once the edit was cancelled or another picture came: the layer is then not this edit's. */
function isCurrent({ picture }: Edit): boolean {
  const shown = usePreviewImageStore.getState();
  return shown.picture === picture && shown.isEditing;
}

/** Back to the viewer, on `savedFile` if there is one. An edit asked for by a pin closes the window. */
async function finish(edit: Edit, savedFile?: string): Promise<void> {
  if (!isCurrent(edit)) return;
  message.destroy();
  if (edit.picture.fromPin) return closePreview();
  if (!savedFile) return usePreviewImageStore.setState({ isEditing: false });
  showPicture({
    imgUrl: freshFileUrl(savedFile),
    imageName: baseName(savedFile),
    realPath: savedFile,
    mode: 'preview',
  });
}

async function save(edit: Edit, request: SaveRequest): Promise<void> {
  const { base64Data, page_args } = await exportAnnotationLayer();
  if (!isCurrent(edit)) return;
  trackEvent({ event_name: 'screenshot', content: { from: 'preview_saveAs', page_args } });
  await invoke('edit_image_save_event', {
    ...request,
    previewFilePath: edit.workingCopy,
    maskData: base64Data,
  });
  if (request.actionType === 'save') {
    const label = pinLabel(request.screenshotFilePath);
    invoke('refresh_pin_window', { label }).catch(logFailure('没有找到对应的 Pin 窗口或刷新失败:'));
  }
  await finish(edit, request.screenshotFilePath);
}

const copy: Action = (edit) =>
  save(edit, {
    actionType: 'save',
    screenshotFilePath: sourceFile(edit.picture),
    filePath: '',
    saveAsAutoSave: false,
  });

const saveAs: Action = async (edit) => {
  const filePath = await chooseSaveAsPath();
  if (!filePath) return finish(edit);
  const screenshotFilePath = joinPath(dirName(edit.picture.realPath), `${Date.now()}.png`);
  await save(edit, { actionType: 'saveAs', screenshotFilePath, filePath, saveAsAutoSave: true });
};

function askAi(type: AiActionType): Action {
  return async (edit) => {
    reportAiAction(type);
    const maskData = await composeImageToBase64();
    if (!isCurrent(edit)) return;
    await openAiDialog(
      type,
      pngDataUrl(await invoke('overlay_image_event', { path: edit.workingCopy, maskData })),
    );
  };
}

const ACTIONS: Partial<Record<ScreenshotEvent, Action>> = {
  copy,
  saveAs,
  cancel: (edit) => finish(edit),
  aiExtract: askAi('extract'),
  aiTranslate: askAi('translate'),
  aiExplain: askAi('explain'),
};

let isRunning = false;

/** Runs one action at a time. An action that fails says why, and keeps the drawing. */
export async function runEditAction(name: ScreenshotEvent, edit: Edit): Promise<void> {
  if (isRunning) return;
  isRunning = true;
  try {
    await ACTIONS[name]?.(edit);
  } catch (error) {
    console.error(`[预览] ${name} 失败:`, error);
    // The back end's refusals are texts for the user; the editor reports its own failures.
    if (typeof error === 'string') message.error(error);
  } finally {
    isRunning = false;
  }
}
