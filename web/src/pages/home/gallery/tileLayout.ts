import type { GalleryItem } from './galleryItem';

// Every tile and label has a fixed size, so where each stands is known without drawing any.
export const TILE_WIDTH_PX = 114;
export const TILE_HEIGHT_PX = 88;
export const TILE_GAP_PX = 8;
/** Between the left edge and the first tile of a row. */
export const INDENT_PX = 4;
/** A day's label, with the space below it. */
export const LABEL_PX = 29;
/** Below the last row of a day. */
export const DAY_GAP_PX = 16;
/** How far outside the visible area the tiles show their pictures. */
export const LOOK_AHEAD_PX = 100;

const ROW_PX = TILE_HEIGHT_PX + TILE_GAP_PX;

export interface Day {
  label: string;
  items: GalleryItem[];
  /** The place of its first item among all. */
  first: number;
  top: number;
  height: number;
}

export interface TileLayout {
  days: Day[];
  columns: number;
  height: number;
}

export const columnsIn = (width: number) =>
  Math.max(1, Math.floor((width - INDENT_PX + TILE_GAP_PX) / (TILE_WIDTH_PX + TILE_GAP_PX)));

export function layOut(days: Map<string, GalleryItem[]>, width: number): TileLayout {
  const columns = columnsIn(width);
  const laidOut: Day[] = [];
  let top = 0;
  let first = 0;
  for (const [label, items] of days) {
    const rows = Math.ceil(items.length / columns);
    const height = LABEL_PX + rows * ROW_PX - TILE_GAP_PX + DAY_GAP_PX;
    laidOut.push({ label, items, first, top, height });
    top += height;
    first += items.length;
  }
  return { days: laidOut, columns, height: top };
}

/** Where the tile of a day's item stands, from the top left of the day. */
export function tilePlace(index: number, columns: number) {
  return {
    top: LABEL_PX + Math.floor(index / columns) * ROW_PX,
    left: INDENT_PX + (index % columns) * (TILE_WIDTH_PX + TILE_GAP_PX),
  };
}

/** The items whose rows come within `margin` of the view: from `first` to before `end`. */
export function itemsInView(
  { days, columns }: TileLayout,
  viewTop: number,
  viewHeight: number,
  margin = LOOK_AHEAD_PX,
): { first: number; end: number } {
  const from = viewTop - margin;
  const to = viewTop + viewHeight + margin;
  let first = Number.POSITIVE_INFINITY;
  let end = 0;
  for (const day of days) {
    if (day.top + day.height <= from || day.top >= to) continue;
    const rowsTop = day.top + LABEL_PX;
    const rows = Math.ceil(day.items.length / columns);
    // A row is in view from its top to the end of its tiles; the gap below it is not.
    const firstRow = Math.max(0, Math.floor((from - rowsTop + TILE_GAP_PX) / ROW_PX));
    const endRow = Math.min(rows, Math.ceil((to - rowsTop) / ROW_PX));
    if (firstRow >= endRow) continue;
    first = Math.min(first, day.first + firstRow * columns);
    end = Math.max(end, day.first + Math.min(day.items.length, endRow * columns));
  }
  return first < end ? { first, end } : { first: 0, end: 0 };
}
