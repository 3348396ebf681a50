import { expect, it } from 'vitest';
import type { Handle, Rect, Size } from '@/selection';
import { dragGrip, sizeAtZoom, stepZoom } from './pinGeometry';

const initial = { width: 600, height: 300 };

function afterNotches(size: Size, notches: number, from = 1): number {
  let factor = from;
  for (let i = 0; i < Math.abs(notches); i++) factor = stepZoom(size, factor, notches > 0 ? 1 : -1);
  return factor;
}

it.each<[string, Size, number, number, Size]>([
  ['one notch up', initial, 1, 1.1, { width: 660, height: 330 }],
  ['all the way in', initial, 100, 8, { width: 4800, height: 2400 }],
  ['all the way out', initial, -100, 0.3, { width: 300, height: 150 }],
  [
    'a small pin is not enlarged by zooming out',
    { width: 90, height: 60 },
    -1,
    1,
    { width: 90, height: 60 },
  ],
  [
    'a huge pin keeps a factor',
    { width: 4000, height: 2000 },
    -100,
    0.1,
    { width: 400, height: 200 },
  ],
])('wheel: %s', (_, size, notches, factor, expected) => {
  expect(afterNotches(size, notches)).toBe(factor);
  expect(sizeAtZoom(size, factor)).toEqual(expected);
});

it.each<[Handle, number, number, Rect]>([
  ['right', 100, 999, { x: 50, y: 40, width: 700, height: 350 }],
  ['top', 999, -50, { x: 50, y: -10, width: 700, height: 350 }],
  ['left-top', -100, -10, { x: -50, y: -10, width: 700, height: 350 }],
  ['bottom-left', -10, 50, { x: -50, y: 40, width: 700, height: 350 }],
  ['left', 550, 0, { x: 50, y: 40, width: 300, height: 150 }],
])('the %s grip dragged by %i, %i', (grip, x, y, expected) => {
  expect(dragGrip(initial, { x: 50, y: 40, ...initial }, grip, { x, y })).toEqual(expected);
});
