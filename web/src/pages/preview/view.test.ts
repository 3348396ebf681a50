import { expect, it } from 'vitest';
import { editOperations, flipped, type Orientation, turned, UPRIGHT } from './orientation';
import { fitScale, percentLabel, scaleAt, sliderPosition, steppedScale } from './zoom';

const right = (orientation: Orientation) => turned(orientation, 90);
const left = (orientation: Orientation) => turned(orientation, -90);
const mirror = (orientation: Orientation) => flipped(orientation, 'horizontal');

it.each([
  ['four turns', [right, right, right, right], []],
  ['five turns', [right, right, right, right, right], ['rotate90']],
  ['a mirror, then a turn', [mirror, left], ['fliph', 'rotate270']],
  ['a turn, then a mirror of what is on screen', [right, mirror], ['flipv', 'rotate90']],
])('saves %s as displayed', (_, presses, operations) => {
  expect(
    editOperations(presses.reduce((orientation, press) => press(orientation), UPRIGHT)),
  ).toEqual(operations);
});

it('maps the slider to the scale and back', () => {
  expect([-1, 0.25, 0.5, 0.75, 2].map(scaleAt)).toEqual([0.1, 0.5, 1, 4.5, 8]);
  expect([0.5, 1, 4.5, 8].map(sliderPosition)).toEqual([0.25, 0.5, 0.75, 1]);
});

it('steps and fits within the limits', () => {
  expect(
    [steppedScale(8, 1), steppedScale(0.1, -1), steppedScale(1.05, 1)].map(percentLabel),
  ).toEqual(['800%', '10%', '115%']);
  expect(fitScale({ width: 2000, height: 500 }, { width: 1000, height: 1000 })).toBe(0.5);
});
