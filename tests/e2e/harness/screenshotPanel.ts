import { expect } from 'vitest';
import type { App } from './app';
import type { AppWindow } from './appWindow';
import type { Desktop } from './desktop';
import type { Rect } from './geometry';
import type { Picture } from './picture';
import { until } from './until';

/** Presses a shortcut and waits until the frozen desktop is shown and takes keys. */
export async function startScreenshot(
  app: App,
  desktop: Desktop,
  keys = 'alt+z',
): Promise<AppWindow> {
  await desktop.press(keys);
  const panel = await app.window('screenshot_panel_all');
  await panel.find({ css: '.screenshots-background-image' });
  await panel.focused();
  return panel;
}

/** Drags out the region and waits for the toolbar. */
export async function selectRegion(
  panel: AppWindow,
  desktop: Desktop,
  { x, y, width, height }: Rect,
) {
  await desktop.drag({ x, y }, { x: x + width, y: y + height });
  await panel.find('复制');
}

/** The picture that `action` puts on the clipboard, as another process reads it. */
export async function copiedBy(desktop: Desktop, action: () => Promise<unknown>): Promise<Picture> {
  await desktop.setClipboardText('nothing was copied');
  await action();
  return until('a picture on the clipboard', () => desktop.clipboardImage());
}

/** Takes a screenshot from the shortcut to the clipboard, and checks that it has the size drawn. */
export async function proveScreenshotsWork(app: App, desktop: Desktop) {
  const size = { width: 200, height: 100 };
  const panel = await startScreenshot(app, desktop);
  await selectRegion(panel, desktop, { x: 500, y: 300, ...size });
  expect((await copiedBy(desktop, () => desktop.press('Return'))).size).toEqual(size);
  await panel.gone();
}
