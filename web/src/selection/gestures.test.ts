import { beforeEach, expect, it } from 'vitest';
import { drawGesture } from './gestures';
import { NO_RECT, type Point, type Rect } from './rect';
import { FREE_REGION } from './region';
import { snapWindows } from './snapping';
import { resetRegion, useScreenStore, useWindowPositionStore } from './stores';

const page = { width: 1000, height: 800 };

beforeEach(() => {
  resetRegion();
  const windows = snapWindows(
    [
      ['upper', 400, 400, 400, 400, 2],
      ['lower', 200, 200, 400, 400, 1],
      ['later twin', 200, 200, 100, 100, 1],
      ['half outside', 1800, -100, 600, 400, 3],
    ],
    2,
  );
  useWindowPositionStore.getState().setDefaultWindowPositions(windows);
});

it.each<[string, Point, Point, Rect]>([
  [
    'a click takes the upper window',
    { x: 250, y: 250 },
    { x: 0, y: 0 },
    { x: 200, y: 200, width: 200, height: 200 },
  ],
  [
    'the later of equal levels wins',
    { x: 150, y: 150 },
    { x: 0, y: 0 },
    { x: 100, y: 100, width: 50, height: 50 },
  ],
  [
    'a slip is still a click',
    { x: 120, y: 120 },
    { x: 1, y: -2 },
    { x: 100, y: 100, width: 50, height: 50 },
  ],
  [
    'a window is clipped to the page',
    { x: 950, y: 50 },
    { x: 0, y: 0 },
    { x: 900, y: 0, width: 100, height: 150 },
  ],
  [
    'a drag wins over the window',
    { x: 250, y: 250 },
    { x: 30, y: 20 },
    { x: 250, y: 250, width: 30, height: 20 },
  ],
  ['a drag with no height selects nothing', { x: 250, y: 250 }, { x: 90, y: 0 }, NO_RECT],
  ['a click beside every window selects nothing', { x: 10, y: 700 }, { x: 0, y: 0 }, NO_RECT],
])('%s', (_, start, delta, expected) => {
  const gesture = drawGesture(start, page, FREE_REGION);
  gesture.move(delta);
  gesture.release?.();
  expect(useScreenStore.getState()).toMatchObject({
    bounds: expected,
    isMove: expected === NO_RECT,
  });
});
