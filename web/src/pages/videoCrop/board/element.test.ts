import { describe, expect, it } from 'vitest';
import { type BoardElement, place, resize, rotate, toOutputBox } from './element';

const board = { width: 926, height: 520 };
const element: BoardElement = {
  ...place({ width: 200, height: 100 }, board),
  id: 'a',
  type: 'sticker',
  imageUrl: '/a.png',
  x: 100,
  y: 50,
};

it.each([
  [200, 100, { x: 363, y: 210, width: 200, height: 100 }],
  [1200, 300, { x: 231.5, y: 202.125, width: 463, height: 115.75 }],
  [100, 1040, { x: 450.5, y: 130, width: 25, height: 260 }],
])('centres a %i x %i image within half the board', (width, height, box) => {
  expect(place({ width, height }, board)).toMatchObject(box);
});

it.each([
  [{ left: true, top: true }, 30, { x: 130, y: 65, width: 170, height: 85, scale: 0.85 }],
  [{ left: true, top: true }, 300, { x: 250, y: 125, width: 50, height: 25, scale: 0.25 }],
  [{ left: false, top: true }, 200, { x: 100, y: -50, width: 400, height: 200, scale: 2 }],
  [{ left: false, top: false }, 200, { x: 100, y: 50, width: 400, height: 200, scale: 2 }],
])('resizes from the corner %j by %i', (corner, distance, box) => {
  expect(resize(element, corner, distance)).toEqual(box);
});

it('keeps a rotation within one turn, in both directions', () => {
  const [centre, right, below] = [
    { x: 0, y: 0 },
    { x: 9, y: 0 },
    { x: 0, y: 9 },
  ];
  expect(rotate(350, centre, right, below)).toBe(80);
  expect(rotate(10, centre, below, right)).toBe(280);
});

describe('toOutputBox', () => {
  const video = { width: 1920, height: 1080 };

  it('scales from the board to the chosen resolution', () => {
    const box = { x: 104, y: 52, width: 207, height: 104, rotate: 0 };
    expect(toOutputBox(element, board, video, 960)).toEqual(box);
  });

  it("maps the board's far corner onto the frame's, whatever the factor", () => {
    const inCorner = { ...element, x: board.width, y: board.height };
    expect(toOutputBox(inCorner, board, video, 320)).toMatchObject({ x: 320, y: 180 });
    expect(toOutputBox(inCorner, board, video, 1920)).toMatchObject({ x: 1920, y: 1080 });
  });
});
