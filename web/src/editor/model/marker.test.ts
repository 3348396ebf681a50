import { describe, expect, it } from 'vitest';
import { connectorOf, labelBox, movedMarker, placeMarker } from './marker';
import { DEFAULT_SETTINGS } from './settings';
import type { MarkerCmp } from './shapes';

const EMPTY_TEXT = { width: 16, height: 37 };
const LONG_TEXT = { width: 200, height: 37 };
const markerAt = (x: number) => placeMarker('a', { x, y: 100 }, DEFAULT_SETTINGS, 500) as MarkerCmp;

describe('markers', () => {
  it('puts the label to the right, with a level connector', () => {
    const marker = markerAt(400);
    const box = labelBox(marker, EMPTY_TEXT);
    expect(box).toMatchObject({ x: 432, y: 83 });
    expect(connectorOf(marker, box).map((point) => point.y)).toEqual([100, 100]);
  });

  it('flips the label near the right edge, where it grows away from the circle', () => {
    const marker = markerAt(470);
    expect(labelBox(marker, EMPTY_TEXT).x).toBe(426);
    const grown = labelBox(marker, LONG_TEXT);
    expect(grown.x + grown.width).toBeLessThan(470 - 12);
    expect(connectorOf(marker, grown)).toEqual([
      { x: 470, y: 100 },
      { x: 470, y: 78 },
      { x: 438, y: 78 },
      { x: 438, y: 83 },
    ]);
  });

  it.each([
    ['left', { x: 0, y: 0 }, { x: 102, y: 102 }],
    ['right', { x: 400, y: 120 }, { x: 298, y: 120 }],
    ['above', { x: 150, y: 0 }, { x: 150, y: 102 }],
    ['below', { x: 150, y: 300 }, { x: 150, y: 135 }],
  ])(
    'connects a circle dragged %s to the nearest point of a label that stays put',
    (_, center, end) => {
      const box = { x: 100, y: 100, ...LONG_TEXT };
      const moved = movedMarker(markerAt(470), center, box);
      expect(labelBox(moved, LONG_TEXT)).toEqual(box);
      expect(connectorOf(moved, box)).toEqual([center, end]);
    },
  );
});
