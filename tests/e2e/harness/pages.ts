import { randomInt } from 'node:crypto';
import { once } from 'node:events';
import { createServer } from 'node:net';
import puppeteer, { type Browser, type CDPSession, type Page } from 'puppeteer-core';
import { PATIENCE_MS, until } from './until';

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
   */
  async holdNextPage(): Promise<{ release: () => Promise<void> }> {
    const main = (await this.byLabel('main')) as Page;
    const connection = (Reflect.get(main, '_client').call(main) as CDPSession).connection();
    if (!connection) throw new Error('No connection to the browser');
    const { sessionId } = await connection.send('Target.attachToBrowserTarget');
    const session = connection.session(sessionId) as CDPSession;
    let isHolding = false;
    session.on('Target.attachedToTarget', ({ sessionId: page }) => {
      if (!isHolding) isHolding = true;
      else
        connection
          .session(page)
          ?.send('Runtime.runIfWaitingForDebugger')
          .catch(() => {});
    });
    await session.send('Target.setAutoAttach', {
      autoAttach: true,
      waitForDebuggerOnStart: true,
      flatten: true,
    });
    return { release: () => session.detach() };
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
