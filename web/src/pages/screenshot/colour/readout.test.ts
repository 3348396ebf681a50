import { expect, it } from 'vitest';
import { copiedValue, magnifiedBlock, placeTooltip, shownValue } from './readout';

it('writes a colour in both formats', () => {
  expect(copiedValue([10, 0, 255], 'hex')).toBe('#0A00FF');
  expect(shownValue([10, 0, 255], 'rgb')).toBe('10, 0, 255');
  expect(copiedValue([10, 0, 255], 'rgb')).toBe('rgb(10, 0, 255)');
});

it.each([
  ['in the middle', { x: 50.5, y: 20 }, { x: 95, y: 34 }, { x: 6, y: 6 }],
  ['near the top-left corner', { x: 1, y: 0 }, { x: 0, y: 0 }, { x: 2, y: 0 }],
  ['on the bottom-right edge', { x: 100, y: 49 }, { x: 188, y: 88 }, { x: 11, y: 10 }],
])('marks the reported pixel %s', (_, pointer, origin, cell) => {
  expect(magnifiedBlock(pointer, 2, { width: 200, height: 100 })).toEqual({ origin, cell });
});

it("flips the tooltip at the page's edges", () => {
  const place = (x: number, y: number) =>
    placeTooltip({ x, y }, { width: 140, height: 200 }, { x: 0, y: 0, width: 800, height: 600 });
  expect(place(700, 10)).toEqual({ x: 545, y: 25 });
  expect(place(10, 500)).toEqual({ x: 25, y: 285 });
});
