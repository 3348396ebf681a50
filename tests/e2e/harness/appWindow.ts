import type { Page } from 'puppeteer-core';
import type { Desktop } from './desktop';
import { centre, type Point, type Rect } from './geometry';
import type { Shell } from './pages';
import type { Picture } from './picture';
import { PATIENCE_MS, until } from './until';

declare const korvo: Shell;

/** An element: by its whole text, `aria-label`, title or placeholder, or by a selector. */
export type Target = string | { css: string; text?: string; index?: number };

/** Runs in the page. The element's place in the window, in physical pixels. */
function locate(target: Target, mustBeOnTop: boolean): Rect | null {
  const {
    css = 'body *',
    text = undefined,
    index = 0,
  } = typeof target === 'string' ? { text: target } : target;
  // Ant Design puts a blank between the two characters of a short button text.
  const squeeze = (value: string | null) => value?.replace(/\s/g, '');
  const named = (element: Element) =>
    text === undefined ||
    [
      element.textContent,
      ...['aria-label', 'title', 'placeholder'].map((name) => element.getAttribute(name)),
    ].some((name) => squeeze(name) === squeeze(text));
  const shown = (element: Element) => {
    const { x, y, width, height } = element.getBoundingClientRect();
    return (
      width > 0 &&
      height > 0 &&
      x + width > 0 &&
      y + height > 0 &&
      getComputedStyle(element).visibility === 'visible'
    );
  };
  // A user aims only at what has appeared. A dialog of Ant Design waits two frames see-through in
  // its final place, and then grows from where the pointer last pressed: a click aimed in those
  // frames lands beside it.
  const hasAppeared = (element: Element) => {
    for (let each: Element | null = element; each; each = each.parentElement) {
      if (Number(getComputedStyle(each).opacity) === 0) return false;
    }
    return !document.getAnimations().some((animation) => {
      const { effect } = animation;
      const target = effect instanceof KeyframeEffect ? effect.target : null;
      return (
        (animation.playState === 'running' || animation.pending) &&
        effect?.getTiming().iterations !== Number.POSITIVE_INFINITY &&
        target?.contains(element)
      );
    });
  };
  const reachable = (element: Element) => {
    if (!hasAppeared(element)) return false;
    const { x, y, width, height } = element.getBoundingClientRect();
    const top = document.elementFromPoint(x + width / 2, y + height / 2);
    const passesClicksUp = getComputedStyle(element).pointerEvents === 'none';
    return element.contains(top) || (passesClicksUp && top?.contains(element));
  };

  const matches = [...document.querySelectorAll(css)].filter((each) => named(each) && shown(each));
  const innermost = matches.filter(
    (each) =>
      text === undefined || !matches.some((other) => other !== each && each.contains(other)),
  );
  let element: Element | undefined = innermost[index];
  if (mustBeOnTop) {
    // Of several with one name, such as a button and its like behind a dialog, take the one in reach.
    element = (typeof target === 'string' ? innermost : innermost.slice(index, index + 1)).find(
      reachable,
    );
    if (!element) innermost[index]?.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  }
  if (!element) return null;
  const { x, y, width, height } = element.getBoundingClientRect();
  const physical = (length: number) => Math.round(length * devicePixelRatio);
  return { x: physical(x), y: physical(y), width: physical(width), height: physical(height) };
}

/** One of the application's windows: its page, and its place on the screen. */
export class AppWindow {
  constructor(
    private readonly desktop: Desktop,
    readonly label: string,
    readonly page: Page,
  ) {}

  /** Calls the back end as this page; a refusal is thrown with its text as the message. */
  async invoke<T = unknown>(name: string, args: object = {}): Promise<T> {
    const answer = await this.page.evaluate(
      (name, args) =>
        korvo.invoke(name, args).then(
          (value) => ({ value }),
          (error) => ({ error: String(error) }),
        ),
      name,
      args,
    );
    if ('error' in answer) throw new Error(answer.error);
    return answer.value as T;
  }

  /** The payloads of this event from now on, whichever window it is sent to. The list grows. */
  async record<T = unknown>(event: string): Promise<T[]> {
    const payloads: T[] = [];
    const sink = `record_${event}_${Date.now()}`;
    await this.page.exposeFunction(sink, (payload: T) => void payloads.push(payload));
    await this.page.evaluate(
      (wanted, sink) =>
        korvo.onEvent((event, payload) => event === wanted && Reflect.get(window, sink)(payload)),
      event,
      sink,
    );
    await this.invoke('event.listen', { event, anyTarget: true });
    return payloads;
  }

  /** Where the X server has the window; undefined while it is not on screen. */
  async bounds(): Promise<Rect | undefined> {
    return (await this.desktop.screen.windows()).find(({ role }) => role === this.label)?.bounds;
  }

  /** The title that the window manager shows; undefined while the window is not on screen. */
  async title(): Promise<string | undefined> {
    return (await this.desktop.screen.windows()).find(({ role }) => role === this.label)?.title;
  }

  async isVisible(): Promise<boolean> {
    return (await this.bounds()) !== undefined;
  }

  /** Waits until the window is on screen, and returns its bounds. */
  shown(): Promise<Rect> {
    return until(`"${this.label}" to be shown`, () => this.bounds());
  }

  /** Asks for the close through the window manager, as a pager or `wmctrl -c` would. */
  async askToClose() {
    const { screen } = this.desktop;
    const window = (await screen.windows()).find(({ role }) => role === this.label);
    if (!window) throw new Error(`"${this.label}" is not on screen`);
    await screen.askToClose(window.id);
  }

  /** Waits until the window is hidden or closed. */
  async gone() {
    await until(`"${this.label}" to leave the screen`, async () => !(await this.isVisible()));
  }

  /** Waits until keys go to this window. */
  async focused() {
    await until(
      `"${this.label}" to have the focus`,
      async () =>
        (await this.desktop.screen.focusedWindow())?.role === this.label &&
        this.page.evaluate(() => document.hasFocus()),
    );
  }

  async capture(): Promise<Picture> {
    return this.desktop.screen.capture(await this.shown());
  }

  text(): Promise<string> {
    // biome-ignore lint/performance/useDomNodeTextContent: only what is rendered counts.
    return this.page.evaluate(() => document.body.innerText);
  }

  async has(target: Target): Promise<boolean> {
    return (await this.page.evaluate(locate, target, false)) !== null;
  }

  /**
   * Does `action`, and waits until a passing message with the text has come meanwhile. Such a
   * message leaves after a few seconds, which a test on a busy machine may take to look.
   */
  async saysWhile(text: string, action: () => Promise<unknown>) {
    const sink = `said_${Date.now()}_${Math.random().toString(36).slice(2)}`;
    await this.page.evaluate(watchFor, text, sink);
    await action();
    await until(`"${text}" to be said in "${this.label}"`, () =>
      this.page.evaluate((sink) => Reflect.get(window, sink) === true, sink),
    );
  }

  /** Waits until the element is there and at rest, and returns its place on the screen. */
  find(target: Target, patienceMs = PATIENCE_MS): Promise<Rect> {
    return this.settle(target, false, patienceMs);
  }

  async hover(target: Target) {
    const point = await this.aimAt(target);
    // A hand comes to what it points at. A page loaded under a pointer that stands still there has
    // seen no motion, and so shows no hover, until the pointer moves.
    await this.desktop.moveTo({ x: point.x - 1, y: point.y });
    await this.desktop.moveTo(point);
  }

  /** Clicks with the real pointer, once nothing in the page covers the element. */
  async click(target: Target, options?: Parameters<Desktop['click']>[1]) {
    const { screen } = this.desktop;
    const point = await this.aimAt(target);
    // Without a compositor a window takes its shape a moment after it paints.
    if (!this.desktop.composited) {
      await this.desktop.moveTo(point);
      await until(`"${this.label}" to be under the pointer`, async () => {
        const window = (await screen.windows()).find(({ role }) => role === this.label);
        return window && screen.isUnderPointer(window.id);
      });
    }
    await this.desktop.click(point, options);
  }

  private async aimAt(target: Target): Promise<Point> {
    return centre(await this.settle(target, true));
  }

  private settle(target: Target, mustBeOnTop: boolean, patienceMs = PATIENCE_MS): Promise<Rect> {
    const place = async () => {
      const [window, rect] = await Promise.all([
        this.bounds(),
        this.page.evaluate(locate, target, mustBeOnTop),
      ]);
      return window && rect && { ...rect, x: window.x + rect.x, y: window.y + rect.y };
    };
    return until(
      `${JSON.stringify(target)} in "${this.label}"`,
      async () => {
        const before = await place();
        if (!before) return null;
        await this.page.evaluate(twoFrames);
        return JSON.stringify(await place()) === JSON.stringify(before) && before;
      },
      { timeout: patienceMs },
    );
  }
}

/** Runs in the page. A window that was hidden meanwhile gets no frames, hence the timer. */
function twoFrames() {
  return new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(resolve));
    setTimeout(resolve, 2000);
  });
}

/** Runs in the page. Sets `window[sink]` once an element with the whole text is added or written. */
function watchFor(text: string, sink: string) {
  const squeeze = (value: string | null) => value?.replace(/\s/g, '');
  const says = (node: Node | null) =>
    node instanceof Element &&
    [node, ...node.querySelectorAll('*')].some(
      (element) => squeeze(element.textContent) === squeeze(text),
    );
  const observer = new MutationObserver((changes) => {
    const said = changes.some(({ type, target, addedNodes }) =>
      type === 'characterData'
        ? says(target.parentElement)
        : [...addedNodes].some((node) => says(node instanceof Text ? node.parentElement : node)),
    );
    if (!said) return;
    Reflect.set(window, sink, true);
    observer.disconnect();
  });
  observer.observe(document.body, { childList: true, characterData: true, subtree: true });
}
