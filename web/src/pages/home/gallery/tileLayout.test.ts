import { expect, test } from 'vitest';
import { type GalleryItem, galleryItem } from './galleryItem';
import { columnsIn, itemsInView, LABEL_PX, layOut, tilePlace } from './tileLayout';

const items = (count: number, day: string) =>
  Array.from({ length: count }, (_, i) => galleryItem(`${day}-${i}.png`, { data: '/data' }, 0));

// Three columns: 4 + 3 * 114 + 2 * 8 = 362 pixels. A row takes 96, a day's label 29, its end 16.
const WIDTH = 362;
const days = new Map<string, GalleryItem[]>([
  ['最近', items(4, 'a')],
  ['昨天', items(9, 'b')],
  ['2026-03-08', items(1, 'c')],
]);
const layout = layOut(days, WIDTH);

test('columns fill the width, and at least one stands in a narrow window', () => {
  expect([columnsIn(WIDTH - 1), columnsIn(WIDTH), columnsIn(50)]).toEqual([2, 3, 1]);
});

test('days stack with their rows, and tiles stand in rows of the columns', () => {
  expect(layout.days.map(({ first, top, height }) => [first, top, height])).toEqual([
    [0, 0, 29 + 96 + 88 + 16],
    [4, 229, 29 + 2 * 96 + 88 + 16],
    [13, 554, 29 + 88 + 16],
  ]);
  expect(layout.height).toBe(687);
  expect([0, 2, 3].map((index) => tilePlace(index, 3))).toEqual([
    { top: LABEL_PX, left: 4 },
    { top: LABEL_PX, left: 4 + 2 * 122 },
    { top: LABEL_PX + 96, left: 4 },
  ]);
});

test.each([
  // The top of the view, its height: the items from, to before.
  [0, 0, 0, 3],
  // The first row ends at 117: it is drawn while its last pixel is within 100 above the view.
  [216, 0, 0, 7],
  [217, 0, 3, 7],
  // The next day's first row begins at 258: it is drawn once one pixel comes within 100 below.
  [0, 158, 0, 4],
  [0, 159, 0, 7],
  [600, 0, 10, 14],
  [0, 2000, 0, 14],
  [900, 100, 0, 0],
])('a view from %i, %i high, draws items %i to %i', (top, height, first, end) => {
  expect(itemsInView(layout, top, height)).toEqual({ first, end });
});

test('a wider margin reaches further', () => {
  expect(itemsInView(layout, 0, 0, 300)).toEqual({ first: 0, end: 7 });
});
