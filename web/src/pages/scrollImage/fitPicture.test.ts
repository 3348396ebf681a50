import { expect, test } from 'vitest';
import { fitPicture } from './fitPicture';

const room = { x: 910, y: -100, height: 500 };

test.each([
  { picture: [600, 300], scale: 1, window: { y: 250, width: 300, height: 150 } },
  { picture: [600, 4000], scale: 1, window: { y: -100, width: 100, height: 500 } },
  { picture: [200, 40], scale: 1, window: { y: 300, width: 200, height: 100 } },
  { picture: [1200, 600], scale: 2, window: { y: 100, width: 600, height: 300 } },
])(
  'a picture of $picture at scale $scale stands on the bottom of its room',
  ({ picture, scale, window }) => {
    const [width = 0, height = 0] = picture;
    expect(fitPicture({ width, height }, room, scale)).toEqual({ x: room.x, ...window });
  },
);
