import type { MouseEvent } from 'react';
import type { Point, Rect, Size } from './records';
import { shell } from './shell';

interface Monitor extends Rect {
  name: string;
  scaleFactor: number;
}

export type ResizeDirection = `${'North' | 'South'}${'' | 'East' | 'West'}` | 'East' | 'West';

const CAPTURE_PANELS = [
  'screenshot_panel_all',
  'screen_recording_panel_all',
  'scroll_screenshot_panel_all',
];

const call = <Result = null>(operation: string, args: object = {}) =>
  shell().invoke<Result>(`window.${operation}`, args);

const physical = (logical: number) => Math.round(logical * window.devicePixelRatio);

/** The page's own window. Values are physical pixels unless the name says logical. */
export const currentWindow = {
  get label() {
    return shell().label;
  },
  show: () => call('show'),
  hide: () => call('hide'),
  close: () => call('close'),
  reportFailure: () => call('report_failure'),
  minimize: () => call('minimize'),
  setFocus: () => call('set_focus'),
  startDragging: () => call('start_dragging'),
  startResizeDragging: (direction: ResizeDirection) => call('start_resize_dragging', { direction }),
  setIgnoreCursorEvents: (ignore: boolean) => call('set_ignore_cursor_events', { ignore }),
  /** Every key comes here, whoever holds it, until `false` or the window loses the focus. */
  grabKeyboard: (grab: boolean) => call<boolean>('grab_keyboard', { grab }),
  innerPosition: () => call<Point>('inner_position'),
  setSize: ({ width, height }: Size) =>
    call('set_size', { width: Math.round(width), height: Math.round(height) }),
  setLogicalSize: ({ width, height }: Size) =>
    call('set_size', { width: physical(width), height: physical(height) }),
  setLogicalPosition: ({ x, y }: Point) => call('set_position', { x: physical(x), y: physical(y) }),
};

/** Anything but 1 means that the page is not zoomed as its window is, which a report should show. */
export const getFontScaleRatio = async () =>
  window.devicePixelRatio / (await call<number>('scale_factor'));

export const availableMonitors = () => call<Monitor[]>('available_monitors');
export const cursorPosition = () => call<Point>('cursor_position');

async function isCapturePanelVisible(): Promise<boolean> {
  const windows = await call<{ label: string; visible: boolean }[]>('list');
  return windows.some(({ label, visible }) => visible && CAPTURE_PANELS.includes(label));
}

/** Moves the window up if, at this logical height, it reaches below its monitor. */
export async function liftOntoMonitor(height: number) {
  const [{ x, y }, monitors] = await Promise.all([
    currentWindow.innerPosition(),
    availableMonitors(),
  ]);
  const monitor = monitors.find(
    (m) => x >= m.x && x < m.x + m.width && y >= m.y && y < m.y + m.height,
  );
  if (!monitor) return;
  const lowest = monitor.y + Math.max(monitor.height - physical(height), 0);
  if (y > lowest) await call('set_position', { x, y: lowest });
}

/** Resizes the window in logical pixels and focuses it, unless a capture holds the focus. */
export async function setWindowResize(width: number, height: number) {
  await currentWindow.setLogicalSize({ width, height });
  if (!(await isCapturePanelVisible())) await currentWindow.setFocus();
}

/** Mouse-down handler of a drag area; a press on one of its children is left alone. */
export function dragMoving(event: MouseEvent) {
  if (event.target !== event.currentTarget || event.button !== 0 || event.detail > 2) return;
  event.preventDefault();
  event.stopPropagation();
  currentWindow.startDragging();
}
