import { type ChildProcess, spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { AppWindow } from './appWindow';
import type { Desktop } from './desktop';
import { freePort, Pages } from './pages';
import { end, hasEnded } from './process';
import { own } from './resources';
import { Hopeless, PATIENCE_MS, until } from './until';

export const EXECUTABLE = resolve('build/korvo-screenshot');
export const IDENTIFIER = 'ror.ozezodurodavidu.dud';
const LOG_LINES_ON_EXIT = 20;

export interface LaunchOptions {
  /** Laid over the settings that an earlier run on this desktop left. */
  store?: Record<string, unknown>;
  deployment?: Record<string, string>;
  args?: string[];
  env?: NodeJS.ProcessEnv;
  executable?: string;
}

interface Toast {
  toastType: string;
  message: string;
}

function readJson(path: string): Record<string, unknown> {
  return existsSync(path) ? JSON.parse(readFileSync(path, 'utf8')) : {};
}

function mergeInto(path: string, values?: object) {
  if (!values) return;
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, JSON.stringify({ ...readJson(path), ...values }));
}

/** Starts the application and waits until the pages it opens at start-up are running. */
export async function launch(desktop: Desktop, options: LaunchOptions = {}): Promise<App> {
  const app = own(new App(desktop, options));
  await app.start();
  return app;
}

/**
 * The engine cannot choose a port of its own, so another application may take the free one that
 * was drawn before the engine could; drawn again, at random, it is as good as never taken twice.
 */
const PORT_DRAWS = 3;
const LISTENING = /DevTools listening on (ws:\/\/\S+)/g;
const NOT_LISTENING = 'Cannot start http server for devtools';

class PortTaken extends Hopeless {}

export class App {
  process!: ChildProcess;
  /** Standard output and error, which include the log, of every start. */
  output = '';
  main!: AppWindow;
  private readonly pages: Pages;
  /** Where the output of the running process begins, and how often its pages were attached. */
  private began = 0;
  private starts = 0;
  private debuggingAddress = '';
  /** Set once the process has ended and its output has all been read. */
  private closed = false;
  /** The toasts that `toast` has not taken yet. */
  toasts: Toast[] = [];

  constructor(
    private readonly desktop: Desktop,
    private readonly options: LaunchOptions,
  ) {
    this.pages = new Pages(() => this.endpoint());
  }

  /** Starts the process, with the settings of `options` laid over the store, and attaches. */
  async start() {
    for (let attempt = 1; ; attempt++) {
      this.spawn(await freePort());
      try {
        await this.attach();
        return;
      } catch (cause) {
        if (cause instanceof PortTaken && attempt < PORT_DRAWS) {
          await this.stop();
          continue;
        }
        if (cause instanceof Hopeless) throw cause;
        throw new Error(`The application did not come up:\n${this.output}`, { cause });
      }
    }
  }

  /** Quits as a user would, which ends what a failed test left going, and starts again. */
  async recover() {
    if (!hasEnded(this.process)) {
      this.invoke('process.exit').catch(() => {});
      await until('the application to quit', () => hasEnded(this.process)).catch(() =>
        end(this.process, 'SIGKILL'),
      );
    }
    await this.pages.disconnect();
    await this.start();
  }

  private spawn(port: number) {
    const { store, deployment, args = [], env, executable = EXECUTABLE } = this.options;
    mergeInto(this.path('store.json'), store);
    mergeInto(this.desktop.path('.config', IDENTIFIER, 'deployment.json'), deployment);
    const debugging = { QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`, ...env };
    this.debuggingAddress = debugging.QTWEBENGINE_REMOTE_DEBUGGING;
    this.closed = false;
    this.toasts = [];
    this.began = this.output.length;
    this.starts = 0;
    const child = spawn(executable, args, {
      env: { ...this.desktop.env, ...debugging },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    this.process = child;
    for (const stream of [child.stdout, child.stderr]) {
      stream?.setEncoding('utf8').on('data', (text) => {
        this.output += text;
      });
    }
    child.on('close', () => {
      if (this.process === child) this.closed = true;
    });
  }

  /** Connects to the pages. `launch` does this; do it again after they have all started anew. */
  async attach() {
    this.starts++;
    await this.pages.disconnect();
    this.main = await this.hiddenWindow('main');
    await this.main.page.waitForSelector('#root *');
    this.toasts = await this.main.record<Toast>('toast_panel');
    for (const label of await this.windowLabels()) {
      if (label.endsWith('_panel_all')) {
        const ready = `页面已就绪: ${label}`;
        await until(`"${ready}" in the log`, () =>
          this.whileRunning(() => this.output.slice(this.began).split(ready).length > this.starts),
        );
      }
    }
  }

  /** A path in the application's data folder. */
  path(...parts: string[]): string {
    return join(this.desktop.path('.local/share', IDENTIFIER), ...parts);
  }

  invoke<T = unknown>(name: string, args?: object): Promise<T> {
    return this.main.invoke<T>(name, args);
  }

  /** Waits for a window on screen whose label is, or begins with, `label`; the top-most of several. */
  window(label: string): Promise<AppWindow> {
    return until(
      `the window "${label}"`,
      () =>
        this.whileRunning(async () => {
          const [shown] = await this.visibleWindows(label);
          return shown && this.reach(shown);
        }),
      { timeout: 2 * PATIENCE_MS },
    );
  }

  /** Waits for the window with this label, on screen or not. */
  hiddenWindow(label: string): Promise<AppWindow> {
    return until(`the page of "${label}"`, () => this.whileRunning(() => this.reach(label)), {
      timeout: 2 * PATIENCE_MS,
    });
  }

  /** The next page to open loads only once `release` is called. */
  holdNextPage() {
    return this.pages.holdNextPage();
  }

  /** The labels of all windows, on screen or not. */
  async windowLabels(): Promise<string[]> {
    return (await this.invoke<{ label: string }[]>('window.list')).map(({ label }) => label);
  }

  /** The labels of the windows on screen, top-most first. */
  async visibleWindows(prefix = ''): Promise<string[]> {
    const windows = await this.desktop.screen.windows();
    return windows.map(({ role }) => role).filter((role) => role !== '' && role.startsWith(prefix));
  }

  /** Waits for a toast that contains `text`, and takes it and the earlier ones off the list. */
  async toast(text: string): Promise<Toast> {
    const toast = await until(`the toast "${text}"`, () =>
      this.whileRunning(() => this.toasts.find(({ message }) => message.includes(text))),
    );
    this.toasts.splice(0, this.toasts.indexOf(toast) + 1);
    return toast;
  }

  async setting<T = unknown>(key: string): Promise<T | undefined> {
    const { exists, value } = await this.invoke<{ exists: boolean; value: T }>('store.get', {
      key,
    });
    return exists ? value : undefined;
  }

  async set(settings: Record<string, unknown>) {
    for (const [key, value] of Object.entries(settings))
      await this.invoke('store.set', { key, value });
  }

  /** The settings file as it is on the disk. */
  storeFile(): Record<string, unknown> {
    return readJson(this.path('store.json'));
  }

  /** Waits until the log holds `text`, `times` times over. */
  async logged(text: string, times = 1) {
    await until(`"${text}" in the log`, () =>
      this.whileRunning(() => this.timesLogged(text) >= times),
    );
  }

  /** How often the log holds `text` so far. */
  timesLogged(text: string): number {
    return this.output.split(text).length - 1;
  }

  /** What follows "label: " in the latest log line that has it. */
  lastLogged(label: string): string {
    return [...this.output.matchAll(new RegExp(`${label}: (.+)`, 'g'))].at(-1)?.[1] ?? '';
  }

  /** Waits for the end of the process and returns its exit code. */
  async exited(): Promise<number | null> {
    await until('the application to exit', () => hasEnded(this.process));
    return this.process.exitCode;
  }

  /** Leaves as a user would, so that the settings are saved for the next `launch`. */
  quit(): Promise<number | null> {
    // The page is gone before it could hear an answer.
    this.invoke('process.exit').catch(() => {});
    return this.exited();
  }

  async keepEvidence(prefix: string) {
    writeFileSync(`${prefix}-log.txt`, this.output);
  }

  async stop() {
    await this.pages.disconnect();
    await end(this.process, 'SIGKILL');
  }

  /** Where the engine of the latest start listens, if it does. */
  private endpoint(): string | undefined {
    const output = this.output.slice(this.began);
    const listening = [...output.matchAll(LISTENING)].at(-1);
    if (output.lastIndexOf(NOT_LISTENING) > (listening?.index ?? -1))
      throw new PortTaken(`The debugging port ${this.debuggingAddress} was taken`);
    return listening?.[1];
  }

  private async reach(label: string): Promise<AppWindow | undefined> {
    const page = await this.pages.byLabel(label);
    const loaded = await page?.evaluate(() => document.readyState === 'complete');
    return page && loaded ? new AppWindow(this.desktop, label, page) : undefined;
  }

  /** Runs a probe of `until`, and ends the wait if it finds nothing because the process has gone. */
  private async whileRunning<T>(probe: () => T | Promise<T>): Promise<T> {
    // Taken first: what the probe saw of a process that was still running may come true yet.
    const gone = this.closed;
    try {
      const found = await probe();
      if (found || !gone) return found;
    } catch (error) {
      if (!gone) throw error;
    }
    const { exitCode, signalCode } = this.process;
    const end = signalCode ? `was killed by ${signalCode}` : `exited with status ${exitCode}`;
    const log = this.output.trimEnd().split('\n').slice(-LOG_LINES_ON_EXIT).join('\n');
    throw new Hopeless(`The application ${end}. The end of its output:\n${log}`);
  }
}
