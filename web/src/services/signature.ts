import md5 from 'md5';

/** What a request's signature covers: a GET's query or a POST's body, exactly as they are sent. */
export async function signedPayload(request: Request): Promise<string> {
  if (request.method === 'POST') return request.clone().text();
  const query = request.url.indexOf('?');
  return request.method === 'GET' && query >= 0 ? request.url.slice(query + 1) : '';
}

export const sign = (timestamp: string, payload: string, nonce: string) =>
  md5(timestamp + payload + nonce).toUpperCase();
