import { describe, expect, it } from 'vitest';
import { renderSize } from './renderSize';
import { dragGrip, formatTime } from './trim';

describe('renderSize', () => {
  it.each([
    [640, 360, 926, 520],
    [3840, 2160, 926, 520],
    [1080, 1920, 378, 672],
    [300, 300, 672, 672],
  ])('draws %i x %i at %i x %i', (width, height, drawnWidth, drawnHeight) => {
    expect(renderSize({ width, height })).toEqual({ width: drawnWidth, height: drawnHeight });
  });
});

describe('dragGrip', () => {
  const trim = { start: 20, end: 40 };

  it('keeps the handles one point apart', () => {
    expect(dragGrip(trim, 'start', 90)).toEqual({ trim: { start: 39, end: 40 }, position: 39 });
    expect(dragGrip(trim, 'end', 0)).toEqual({ trim: { start: 20, end: 21 }, position: 21 });
  });

  it('keeps the play head between the handles', () => {
    expect([0, 30, 100].map((to) => dragGrip(trim, 'playhead', to).position)).toEqual([20, 30, 40]);
  });
});

it.each([
  [1.5, '00:01:50'],
  [0.29, '00:00:29'],
  [59.999, '01:00:00'],
])('formatTime writes %f as %s', (seconds, text) => {
  expect(formatTime(seconds)).toBe(text);
});
