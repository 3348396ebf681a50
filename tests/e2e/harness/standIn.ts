import { once } from 'node:events';
import {
  createServer,
  type IncomingHttpHeaders,
  type IncomingMessage,
  type ServerResponse,
} from 'node:http';
import type { AddressInfo } from 'node:net';
import { buffer } from 'node:stream/consumers';
import { own } from './resources';

export interface Request {
  method: string;
  path: string;
  query: URLSearchParams;
  headers: IncomingHttpHeaders;
  body: Buffer;
}

/** Returns the body (bytes, a text, or a value to send as JSON), or answers through `response`. */
type Handler = (request: Request, response: ServerResponse) => unknown;

/** By "METHOD /path"; a path that ends in "*" matches whatever begins with it. */
export type Routes = Record<string, Handler>;

export async function startStandIn(routes: Routes = {}): Promise<StandIn> {
  const standIn = own(new StandIn({ ...routes }));
  await once(standIn.server, 'listening');
  return standIn;
}

/** Plays the online services on the loopback interface. Its routes may change at any time. */
export class StandIn {
  readonly requests: Request[] = [];
  readonly server = createServer((request, response) => this.serve(request, response)).listen(
    0,
    '127.0.0.1',
  );

  constructor(readonly routes: Routes) {}

  get origin(): string {
    return `http://127.0.0.1:${(this.server.address() as AddressInfo).port}`;
  }

  requestsTo(path: string): Request[] {
    return this.requests.filter((request) => request.path === path);
  }

  async stop() {
    this.server.close().closeAllConnections();
  }

  private async serve(incoming: IncomingMessage, response: ServerResponse) {
    const { method = 'GET', headers } = incoming;
    response.setHeader('Access-Control-Allow-Origin', headers.origin ?? '*');
    response.setHeader(
      'Access-Control-Allow-Methods',
      headers['access-control-request-method'] ?? '*',
    );
    response.setHeader(
      'Access-Control-Allow-Headers',
      headers['access-control-request-headers'] ?? '*',
    );
    response.setHeader('Access-Control-Expose-Headers', '*');
    if (method === 'OPTIONS') return response.writeHead(204).end();

    const { pathname: path, searchParams: query } = new URL(
      incoming.url ?? '/',
      'http://localhost',
    );
    const body = await buffer(incoming).catch(() => null);
    if (!body) return; // The client gave up.
    const request = { method, path, query, headers, body };
    this.requests.push(request);

    const handler = this.route(`${method} ${path}`);
    if (!handler) return response.writeHead(404).end();
    const answer = await handler(request, response);
    if (answer === undefined || response.headersSent) return;
    if (typeof answer === 'string' || answer instanceof Uint8Array) return response.end(answer);
    response.setHeader('Content-Type', 'application/json').end(JSON.stringify(answer));
  }

  private route(line: string): Handler | undefined {
    const byPrefix = ([pattern]: [string, Handler]) =>
      pattern.endsWith('*') && line.startsWith(pattern.slice(0, -1));
    return this.routes[line] ?? Object.entries(this.routes).find(byPrefix)?.[1];
  }
}
