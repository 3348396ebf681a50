import { createHash } from 'node:crypto';
import { expect } from 'vitest';
import { type Request, type Routes, type StandIn, startStandIn } from './standIn';

const API = '/ai-pelto-screenshot';

function isSigned({ method, query, headers, body }: Request): boolean {
  const payload = method === 'POST' ? body.toString() : query.toString();
  const digest = createHash('md5').update(`${headers.timestamp}${payload}${headers.nonce}`);
  return (
    headers.sign === digest.digest('hex').toUpperCase() &&
    headers.appname === 'korvo-screenshot' &&
    headers.deviceid !== undefined &&
    /^[\w-]{21}$/.test(`${headers.nonce}`) &&
    Math.abs(Number(headers.timestamp) - Date.now() / 1000) < 300
  );
}

/** The service's envelope around a good answer. */
export const success = (data: unknown) => ({ success: true, data });

/** The online service and its object storage. A badly signed request is refused. */
export class Service {
  /** For `launch`. Uploads come back under the name "localhost", as from a static host. */
  readonly deployment: Record<string, string>;
  private uploads = 0;

  constructor(readonly standIn: StandIn) {
    const { origin } = standIn;
    const staticHost = origin.replace('127.0.0.1', 'localhost');
    this.deployment = { apiHost: origin, bucketHost: origin, staticHost };
    standIn.routes['PUT /uploads/*'] = () => '';
    this.serve({
      'GET /fileApi/v1/sts': () =>
        success({
          accessKeyId: 'id',
          accessKeySecret: 'secret',
          securityToken: 'token',
          bucket: 'bucket',
          regionId: 'region',
          uploadPath: `uploads/${++this.uploads}`,
        }),
    });
  }

  /** Adds or replaces routes, whose paths are relative to the service's base path. */
  serve(routes: Routes) {
    for (const [line, handler] of Object.entries(routes)) {
      this.standIn.routes[line.replace(' ', ` ${API}`)] = (request, response) =>
        isSigned(request) ? handler(request, response) : response.writeHead(401).end();
    }
  }

  /** The JSON bodies that were posted to a path so far. */
  posted<T = Record<string, unknown>>(path: string): T[] {
    return this.standIn.requestsTo(API + path).map(({ body }) => JSON.parse(body.toString()));
  }

  /** What was uploaded to the address that a page got for it. */
  uploaded(url: string): Buffer {
    const { origin, pathname } = new URL(url);
    expect(origin).toBe(this.deployment.staticHost);
    const [{ headers, body }] = this.standIn.requestsTo(pathname);
    expect(headers['x-oss-security-token']).toBe('token');
    return body;
  }
}

export async function startService(routes: Routes = {}): Promise<Service> {
  const service = new Service(await startStandIn());
  service.serve(routes);
  return service;
}
