import { invoke, type QrCodeResult } from '@/bridge';
import { trackEvent } from './usage';

export type AiActionType = 'extract' | 'translate' | 'explain';

export function reportAiAction(type: AiActionType): void {
  trackEvent({ event_name: 'ai', content: { from: `ai_${type}` } });
}

export async function openAiDialog(actionType: AiActionType, pictureUrl: string): Promise<void> {
  await invoke('open_ai_dialog_event', { actionType, base64Data: pictureUrl, qrcodeList: '[]' });
}

export async function openQrCodeDialog(codes: QrCodeResult[]): Promise<void> {
  await invoke('open_ai_dialog_event', {
    actionType: 'qrcode',
    base64Data: '',
    qrcodeList: JSON.stringify(codes),
  });
}
