import type { Rect, Size } from '@/bridge';

const MAX_WIDTH = 300;
const MIN_SIDE = 100;

/**
 * The window for a picture, which stands on the bottom of `room` and never reaches above its top
 * unless the minimum size demands it. All in physical pixels; `scale` is their number per logical one.
 */
export function fitPicture(picture: Size, room: Omit<Rect, 'width'>, scale: number): Rect {
  const zoom = Math.min(1, (MAX_WIDTH * scale) / picture.width, room.height / picture.height);
  const side = (length: number) => Math.round(Math.max(length * zoom, MIN_SIDE * scale));
  const height = side(picture.height);
  return { x: room.x, y: room.y + room.height - height, width: side(picture.width), height };
}
