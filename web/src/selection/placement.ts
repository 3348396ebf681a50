import { keepInside, type Point, type Rect, type Size } from './rect';

const GAP = 10;

/** The toolbar hangs below the region's right end, or stands above it when the monitor ends first. */
export function placeToolbar(region: Rect, bar: Size, monitor: Rect): Point {
  const below = region.y + region.height + GAP;
  const y =
    below + bar.height > monitor.y + monitor.height - GAP ? region.y - bar.height - GAP : below;
  return keepInside({ x: region.x + region.width - bar.width, y }, bar, monitor);
}

export function placeSizeLabel(region: Rect, label: Size, monitor: Rect): Point {
  return keepInside({ x: region.x, y: region.y - GAP - label.height }, label, monitor);
}
