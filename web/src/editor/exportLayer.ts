import { message } from 'antd';
import { log } from '@/bridge';
import { collectUsedTools } from './model/usedTools';
import { useCmpStore, useEditorAppStore } from './stores';

/**
 * The shapes alone as a transparent PNG data URL of the picture's pixel size; empty without an editor.
 * A failure is shown to the user and rejects: going on without the layer would hand out what
 * they meant to hide.
 */
export async function composeImageToBase64(): Promise<string> {
  const { app } = useEditorAppStore.getState();
  if (!app) return '';
  app.finishInput();
  try {
    return await app.exportLayer();
  } catch (error) {
    console.error('composeImageToBase64', error);
    message.error('标注导出失败，请重试');
    throw error;
  }
}

/** The layer, empty without shapes, and the tools that went into it for the usage report. */
export async function exportAnnotationLayer(): Promise<{ base64Data: string; page_args: string }> {
  useEditorAppStore.getState().app?.finishInput();
  const { cmps } = useCmpStore.getState();
  if (cmps.length === 0) return { base64Data: '', page_args: '' };
  const base64Data = await composeImageToBase64();
  const page_args = collectUsedTools(cmps);
  log.info('使用画笔功能', page_args);
  return { base64Data, page_args };
}
