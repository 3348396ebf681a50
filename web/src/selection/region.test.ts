import { describe, expect, it } from 'vitest';
import type { HandleKind } from './handles';
import { placeSizeLabel, placeToolbar } from './placement';
import { pageArea, type Rect, toPhysical } from './rect';
import { adjustRegion, drawRegion, FREE_REGION, type RegionRules } from './region';
import { monitorOf, monitorsAmong, snapWindows } from './snapping';

const page = { width: 1000, height: 800 };
const atLeast50: RegionRules = { minDrawn: 50, minResized: 50 };
const square: RegionRules = { ...atLeast50, aspectRatio: 1 };
const wide: RegionRules = { ...atLeast50, aspectRatio: 2 };

type Box = [x: number, y: number, width: number, height: number];
const rect = ([x, y, width, height]: Box): Rect => ({ x, y, width, height });

describe('drawRegion', () => {
  it.each<[string, RegionRules, Box, Box]>([
    ['normalises a backward drag', FREE_REGION, [300, 200, 100, 50], [100, 50, 200, 150]],
    ['clips to the page', FREE_REGION, [900, 700, 1200, -30], [900, 0, 100, 700]],
    ['extends short sides', atLeast50, [100, 100, 110, 110], [100, 100, 50, 50]],
    ["extends backwards at the page's end", atLeast50, [980, 100, 990, 300], [940, 100, 50, 200]],
  ])('%s', (_, rules, [x, y, toX, toY], expected) => {
    expect(drawRegion({ x, y }, { x: toX, y: toY }, page, rules)).toEqual(rect(expected));
  });
});

describe('adjustRegion', () => {
  const region = rect([100, 100, 200, 100]);

  it.each<[string, RegionRules, HandleKind, number, number, Box]>([
    ['a corner moves two edges', FREE_REGION, 'bottom-left', -20, 30, [80, 100, 220, 130]],
    ['an edge flips past the opposite one', FREE_REGION, 'top', 7, 150, [100, 200, 200, 50]],
    ['a side never vanishes', FREE_REGION, 'right', -200, 0, [100, 100, 1, 100]],
    [
      "a move keeps the size at the page's edge",
      FREE_REGION,
      'move',
      5000,
      -5000,
      [800, 0, 200, 100],
    ],
    ['an edge stops at the minimum', atLeast50, 'left', 500, 0, [250, 100, 50, 100]],
    [
      'a first resize reaches the minimum',
      { minDrawn: 0, minResized: 200 },
      'right',
      1,
      0,
      [100, 100, 201, 200],
    ],
    ['the height follows the width', wide, 'right', 100, 0, [100, 100, 300, 150]],
    ['the width follows the height', wide, 'bottom', 0, 50, [100, 100, 300, 150]],
    ['a ratio is limited by the room', square, 'right', 700, 0, [100, 100, 700, 700]],
    [
      'a ratio never pushes the region off the top',
      square,
      'left-top',
      -100,
      0,
      [100, 0, 200, 200],
    ],
    ['a ratio keeps both sides at the minimum', wide, 'right', -500, 0, [100, 100, 100, 50]],
  ])('%s', (_, rules, kind, x, y, expected) => {
    expect(adjustRegion(region, kind, { x, y }, page, rules)).toEqual(rect(expected));
  });
});

describe('placement', () => {
  it.each<[string, Box, number, number]>([
    ["below the region's right end", [500, 100, 400, 200], 600, 310],
    ['above a region near the bottom', [500, 400, 400, 340], 600, 346],
    ['on the page beside a narrow region', [0, 100, 50, 50], 0, 160],
    ['at the top of a region that fills the page', [0, 0, 1000, 800], 700, 0],
  ])('puts the toolbar %s', (_, region, x, y) => {
    expect(placeToolbar(rect(region), { width: 300, height: 44 }, pageArea(page))).toEqual({
      x,
      y,
    });
  });

  it('stays on a short monitor beside a tall one', () => {
    const windows = snapWindows(
      [
        ['a window', 0, 0, 1000, 800, 1],
        ['tall', 0, 0, 400, 800, 0],
        ['short', 400, 0, 600, 500, 0],
      ],
      1,
    );
    const region = rect([380, 300, 200, 190]);
    const monitor = monitorOf(monitorsAmong(windows), region, page);
    expect(placeToolbar(region, { width: 300, height: 44 }, monitor)).toEqual({ x: 400, y: 246 });
  });

  it('keeps the size label on the page', () => {
    expect(
      placeSizeLabel(rect([990, 5, 10, 10]), { width: 60, height: 28 }, pageArea(page)),
    ).toEqual({
      x: 940,
      y: 0,
    });
  });
});

it('gives back the device pixel that a pointer at a fractional scale came from', () => {
  for (let pixel = 0; pixel < 8000; pixel += 7) {
    const reported = Math.fround(pixel / 1.5);
    expect(toPhysical(rect([reported, 0, 0, 0]), 1.5, Math.floor).x).toBe(pixel);
  }
});
