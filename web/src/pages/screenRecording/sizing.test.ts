import { expect, test } from 'vitest';
import { withAspectRatio, withTypedSide } from './sizing';

const page = { width: 1000, height: 800 };
const region = { x: 100, y: 500, width: 300, height: 200 };

test.each([
  ['width', '420', null, 420, 200],
  ['width', '20', null, 50, 200],
  ['width', 'wide', null, 50, 200],
  ['width', '9999', null, 900, 200],
  ['height', '9999', null, 300, 300],
  ['width', '320', 16 / 9, 320, 180],
  ['height', '180', 16 / 9, 320, 180],
  ['width', '400', 1, 300, 300],
  ['width', '60', 16 / 9, 89, 50],
  ['height', '60', 9 / 16, 50, 89],
] as const)(
  'typing the %s %j with the ratio %s gives %i x %i',
  (side, text, ratio, width, height) => {
    expect(withTypedSide(region, side, text, page, ratio)).toEqual({ ...region, width, height });
  },
);

test.each([
  [region, 16 / 9, 300, 169],
  [region, 9 / 16, 169, 300],
  [{ ...region, width: 40 }, 16 / 9, 500, 281],
  [{ ...region, x: 800, width: 40 }, 16 / 9, 200, 113],
  [{ ...region, width: 50 }, 16 / 9, 89, 50],
])('%j at the ratio %d becomes %i x %i', (bounds, ratio, width, height) => {
  expect(withAspectRatio(bounds, ratio, page)).toEqual({ ...bounds, width, height });
});
