import { expect, test } from 'vitest';
import { coverCrop } from './Thumbnail';

test.each([
  [
    'a wider picture loses its sides',
    [313, 176, 112, 86],
    { x: 42, y: 0, width: 229, height: 176 },
  ],
  [
    'a taller picture loses its top and bottom',
    [100, 400, 50, 50],
    { x: 0, y: 150, width: 100, height: 100 },
  ],
  [
    'a picture of the box shape is whole',
    [228, 176, 114, 88],
    { x: 0, y: 0, width: 228, height: 176 },
  ],
])('%s', (_, [width, height, boxWidth, boxHeight], crop) => {
  const found = coverCrop(width, height, boxWidth, boxHeight);
  for (const [key, value] of Object.entries(crop)) {
    expect(found[key as keyof typeof found], key).toBeCloseTo(value, 0);
  }
});
