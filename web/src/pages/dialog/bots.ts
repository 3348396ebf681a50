import type { ChatRequest } from '@/services/api';

export const botCodeMap = {
  explain: { botCode: 'AI_IMG_SUMMARY', title: '解释' },
  extract: { botCode: 'AI_IMG_EXTRACT', title: '提取文字' },
  translate: { botCode: 'AI_IMG_TRANSLATE', title: '翻译' },
  reply: { botCode: 'AI_HELP_REPLY', title: '高情商回复' },
};

export type AiAction = keyof typeof botCodeMap;

export const isAiAction = (action: string): action is AiAction => Object.hasOwn(botCodeMap, action);

export function chatRequest(action: AiAction, fileUrl: string, language: string): ChatRequest {
  return {
    stream: true,
    botCode: botCodeMap[action].botCode,
    files: [{ type: 'image', fileUrl }],
    question: action === 'translate' ? `翻译为${language}` : undefined,
  };
}
