import { expect, it } from 'vitest';
import { speedAt, speedPercent } from './speedStops';

it('maps the track onto speeds from 0.1 to 5', () => {
  expect([0, 10, 20, 30, 100].map(speedAt)).toEqual([0.1, 0.5, 1, 1.5, 5]);
});

it('puts the thumb of a main speed over its label', () => {
  expect([0.1, 1, 2, 5].map(speedPercent)).toEqual([0, 20, 40, 100]);
});
