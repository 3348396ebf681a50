import { apiClient } from './apiClient';

export { hasService } from './apiClient';

interface Envelope<Data> {
  success?: boolean;
  data?: Data | null;
}

export interface ChatRequest {
  stream: true;
  botCode: string;
  files: { type: 'image'; fileUrl: string }[];
  question?: string;
}

export interface StsToken {
  accessKeyId: string;
  accessKeySecret: string;
  securityToken: string;
  bucket: string;
  regionId: string;
  uploadPath: string;
  expiration: string;
}

export interface Feedback {
  /** 1 is a problem report, 2 a suggestion. */
  type: 1 | 2;
  content: string;
  logUrl: string;
  memoryLogUrl: string;
  mobile: string;
  urls: string[];
  env: string;
}

export interface StickerPage {
  records: { name: string; url: string; smallUrl: string }[];
  total: number;
}

/** A GET, or a POST when there is a body. */
async function ask<Data>(url: string, body?: object): Promise<Envelope<Data> | undefined> {
  const request = body ? apiClient.post : apiClient.get;
  return (await request<Envelope<Data>>({ url, body })).data;
}

/** The answer's data; null when the service reports no success. */
async function dataOf<Data>(url: string, body?: object): Promise<Data | null> {
  const envelope = await ask<Data>(url, body);
  return (envelope?.success && envelope.data) || null;
}

/** The answer as a stream of server-sent events. */
export async function chatControllerchat(body: ChatRequest, signal: AbortSignal) {
  const options = { url: '/chatApi/v1/chat', body, signal, parseAs: 'stream' } as const;
  return (await apiClient.post(options)).response.body;
}

export const externalControllerscreenshotShareCreate = (conversationId: string) =>
  dataOf<{ shareId: string }>('/externalApi/v1/createShare', { conversationId });

export const getStsToken = () => dataOf<StsToken>('/fileApi/v1/sts');

export async function submitFeedback(feedback: Feedback) {
  const envelope = await ask('/feedbackApi/v1/submit', feedback);
  if (envelope?.success === false) throw new Error('the service refused the feedback');
}

export const listFonts = () => dataOf<{ fontJson: string }[]>('/fontApi/v1/list');

export const listPresetStyles = () => dataOf<{ styleJson: string }[]>('/presetStyleApi/v1/list');

export const listStickerCategories = () =>
  dataOf<{ name: string; id: number }[]>('/pasterApi/v1/categoryList');

export const pageQueryStickers = (query: {
  pageIndex: number;
  pageSize: number;
  categoryId: number;
}) => dataOf<StickerPage>('/pasterApi/v1/pageQuery', query);
