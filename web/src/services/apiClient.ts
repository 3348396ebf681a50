import { createClient } from '@hey-api/client-fetch';
import { message } from 'antd';
import { nanoid } from 'nanoid';
import { store } from '@/bridge';
import { deployment } from './addresses';
import { sign, signedPayload } from './signature';

/** Without a service, callers skip what they would do unasked. */
export const hasService = () => deployment().apiHost !== '';

/** The user has been told of this failure already. */
class ReportedError extends Error {}

export function reportError(shown: string, thrown = shown): Error {
  message.error(shown);
  return new ReportedError(thrown);
}

/** Tells the user of a failed request, unless that has been done; answers the failure's text. */
export function reportOnce(error: unknown): string {
  if (error instanceof ReportedError) return error.message;
  console.error('请求失败', error);
  return reportError('请求失败').message;
}

let deviceId = '';

async function signRequest(request: Request): Promise<Request> {
  if (!hasService()) throw new Error('no service host is set');
  deviceId ||= (await store.get('deviceId')) ?? '';
  const timestamp = String(Math.floor(Date.now() / 1000));
  const nonce = nanoid();
  const signature = sign(timestamp, await signedPayload(request), nonce);
  const headers = { deviceId, appName: 'korvo-screenshot', timestamp, nonce, sign: signature };
  for (const [name, value] of Object.entries(headers)) request.headers.set(name, value);
  return request;
}

function checkStatus(response: Response): Response {
  if (response.status === 200) return response;
  console.error(`${response.url}: ${response.status}`);
  throw reportError('请求异常，请稍后再试', '请求异常');
}

const API_BASE_URL = `${deployment().apiHost}/ai-pelto-screenshot`;

export const apiClient = createClient({ baseUrl: API_BASE_URL });
apiClient.interceptors.request.use(signRequest);
apiClient.interceptors.response.use(checkStatus);
