import { keepInside, type Point, pageArea, type Rect, type Size } from './rect';

const GAP = 10;

/** The toolbar hangs below the region's right end, or stands above it when the page ends first. */
export function placeToolbar(region: Rect, bar: Size, page: Size): Point {
  const below = region.y + region.height + GAP;
  const y = below + bar.height > page.height - GAP ? region.y - bar.height - GAP : below;
  return keepInside({ x: region.x + region.width - bar.width, y }, bar, pageArea(page));
}

export function placeSizeLabel(region: Rect, label: Size, page: Size): Point {
  return keepInside({ x: region.x, y: region.y - GAP - label.height }, label, pageArea(page));
}
