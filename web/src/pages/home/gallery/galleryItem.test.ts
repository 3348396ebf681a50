import dayjs from 'dayjs';
import { expect, test } from 'vitest';
import { expiredItems, galleryItem, groupByDay, neighbourOf, parseShotTime } from './galleryItem';

const T = '1700000000000';
const NOW = new Date(2026, 2, 10, 0, 30).getTime();
const item = (name: string, custom?: string) => galleryItem(name, { data: '/data', custom }, 0);
const savedAt = (time: number) => item(`${time}.png`);
const daysAgo = (days: number) => dayjs(NOW).subtract(days, 'day').valueOf();

test.each([
  [`${T}.png`, undefined, 'png', `/data/Screenshots/${T}.png`, undefined],
  [`${T}_gif.png`, '', 'gif', `/data/ScreenRecordings/${T}.gif`, undefined],
  [`${T}_0s.png`, '/shots/', 'mp4', `/shots/${T}.mp4`, '00:00'],
  [`${T}_3725s.png`, '/shots', 'mp4', `/shots/${T}.mp4`, '62:05'],
  ['a.png', '/shots', 'png', '/shots/a.png', undefined],
])(
  'the thumbnail %s in folder %s is a %s at %s',
  (name, custom, fileType, rootPath, durationFormat) => {
    expect(item(name, custom)).toMatchObject({ fileType, rootPath, durationFormat });
  },
);

test('only a whole, well-formed name carries a time', () => {
  expect([`${T}.png`, `${T}_x.png`].map(parseShotTime)).toEqual([Number(T), Number(T)]);
  for (const name of [`${T.slice(1)}.png`, `${T}0.png`, `${T}.jpg`, `${T}_a.b.png`]) {
    expect(parseShotTime(name)).toBe(0);
  }
});

test('days are calendar days, not spans of 24 hours', () => {
  const anHourAgo = NOW - 3_600_000;
  const groups = groupByDay([NOW, anHourAgo, daysAgo(1), daysAgo(2)].map(savedAt), NOW);
  expect([...groups].map(([label, items]) => [label, items.length])).toEqual([
    ['最近', 1],
    ['昨天', 2],
    ['2026-03-08', 1],
  ]);
});

test.each([
  ['b', 'previous', 'a'],
  ['b', 'next', 'c'],
  ['a', 'previous', 'c'],
  ['c', 'next', 'a'],
  ['unknown', 'previous', 'c'],
  ['unknown', 'next', 'a'],
] as const)('from %s, %s leads to %s', (from, direction, expected) => {
  const items = ['a', 'b', 'c'].map((name) => item(name, '/shots'));
  expect(neighbourOf(items, `/shots/${from}`, direction)?.fileName).toBe(expected);
});

test('retention takes what is at least as old as the period, and nothing of unknown age', () => {
  const items = [savedAt(daysAgo(7) + 1), savedAt(daysAgo(7)), savedAt(daysAgo(40)), item('a.png')];
  expect(expiredItems(items, '7d', NOW)).toEqual([items[1], items[2]]);
  expect(expiredItems(items, '30d', NOW)).toEqual([items[2]]);
  expect(expiredItems(items, 'permanent', NOW)).toEqual([]);
});
