import { randomInt } from 'node:crypto';
import { once } from 'node:events';
import { createServer } from 'node:net';
import puppeteer, { type Browser, type CDPSession, type Page } from 'puppeteer-core';
import WebSocket from 'ws';
import { PATIENCE_MS, until } from './until';

// The ids of the hold's own requests: it sends only these two kinds.
const AUTO_ATTACH = 1;
const RESUME = 2;

/** The part of the pages' global object that tests use. */
export interface Shell {
  label: string;
  invoke(name: string, args: object): Promise<unknown>;
  onEvent(handler: (event: string, payload: unknown) => void): void;
}

/** Below the ephemeral range, where no outgoing connection can take it before the engine does. */
export function freePort(): Promise<number> {
  return until('a free port', async () => {
    const port = randomInt(10_000, 30_000);
    const server = createServer().listen(port, '127.0.0.1');
    await once(server, 'listening');
    await once(server.close(), 'close');
    return port;
  });
}

/** The application's pages, reached through the web engine's debugging port. */
export class Pages {
  private browser?: Browser;
  private readonly labels = new WeakMap<Page, string>();

  /**
   * `endpoint` is the address that the engine last said it listens on. Only that one is ours: the
   * port alone may be another application's, which took it first.
   */
  constructor(private readonly endpoint: () => string | undefined) {}

  async byLabel(label: string): Promise<Page | undefined> {
    // A restarted application says anew where it listens.
    if (!this.browser?.connected) {
      const browserWSEndpoint = this.endpoint();
      if (!browserWSEndpoint) return undefined;
      this.browser = await puppeteer.connect({
        browserWSEndpoint,
        defaultViewport: null,
        protocolTimeout: 4 * PATIENCE_MS,
      });
    }
    // The first match answers: a page that is closing or busy must not hold up the search.
    const matches = this.browser.targets().map(async (target) => {
      const page = await target.page();
      if (page && !page.isClosed() && (await this.labelOf(page)) === label) return page;
      throw new Error('another page');
    });
    return Promise.any(matches).catch(() => undefined);
  }

  async disconnect() {
    await this.browser?.disconnect();
  }

  /**
   * Keeps the next page that opens from loading at all, as a page that hangs would, until
   * `release`. Those after it load as usual.
   *
   * A new page waits for every connection that asked it to, and the one that reaches the pages
   * lets each go at once; so the hold asks on a connection of its own, and lets go by closing it.
   */
  async holdNextPage(): Promise<{ release: () => Promise<void> }> {
    const endpoint = this.endpoint();
    if (!endpoint) throw new Error('No connection to the browser');
    const socket = new WebSocket(endpoint);
    await once(socket, 'open');
    // Should the application end, the socket closes, and what it held has gone with it.
    socket.on('error', () => {});
    let held: string | undefined;
    const send = (id: number, method: string, params: object, sessionId?: string) =>
      socket.send(JSON.stringify({ id, method, params, sessionId }));
    const autoAttaching = new Promise<void>((resolve) => {
      socket.on('message', (data) => {
        const message = JSON.parse(String(data));
        if (message.id === AUTO_ATTACH) return resolve();
        // The pages already open are attached too, but they are not waiting.
        const { sessionId, waitingForDebugger } = message.params ?? {};
        if (message.method !== 'Target.attachedToTarget' || !waitingForDebugger) return;
        if (held) send(RESUME, 'Runtime.runIfWaitingForDebugger', {}, sessionId);
        else held = sessionId;
      });
    });
    send(AUTO_ATTACH, 'Target.setAutoAttach', {
      autoAttach: true,
      waitForDebuggerOnStart: true,
      flatten: true,
    });
    await autoAttaching;
    return {
      release: async () => {
        if (socket.readyState === WebSocket.CLOSED) return;
        const closed = once(socket, 'close');
        socket.close();
        await closed;
      },
    };
  }

  private async labelOf(page: Page): Promise<string | undefined> {
    if (!this.labels.has(page)) {
      const label = await page.evaluate('globalThis.korvo?.label');
      if (typeof label === 'string') this.labels.set(page, label);
      page.setDefaultTimeout(PATIENCE_MS);
      // Otherwise the page keeps every picture it has loaded for the debugger, up to 100 MB.
      await (Reflect.get(page, '_client').call(page) as CDPSession).send('Network.disable');
    }
    return this.labels.get(page);
  }
}
