import type { Rect, Size } from '@/bridge';

export const MIN_SIDE = 50;
const FALLBACK_WIDTH = 500;

// The region's top left corner never moves here, so it can only grow into this.
function roomFor({ x, y }: Rect, page: Size): Size {
  return { width: page.width - x, height: page.height - y };
}

function transposed({ width, height }: Size): Size {
  return { width: height, height: width };
}

function sizeForWidth(typed: number, current: Size, room: Size, ratio: number | null): Size {
  const width = Math.min(typed, room.width);
  if (!ratio) return { width, height: current.height };

  const height = Math.round(width / ratio);
  if (height < MIN_SIDE) {
    const widened = Math.round(MIN_SIDE * ratio);
    return { width: widened <= room.width ? widened : width, height: MIN_SIDE };
  }
  if (height <= room.height) return { width, height };

  const narrowed = Math.round(room.height * ratio);
  return narrowed < MIN_SIDE
    ? { width: MIN_SIDE, height: Math.min(Math.round(MIN_SIDE / ratio), room.height) }
    : { width: Math.min(narrowed, room.width), height: room.height };
}

/** The region after the user typed `text` for one side; with a ratio the other side follows. */
export function withTypedSide(
  bounds: Rect,
  side: keyof Size,
  text: string,
  page: Size,
  ratio: number | null,
): Rect {
  const typed = Math.max(Number.parseInt(text, 10) || 0, MIN_SIDE);
  const room = roomFor(bounds, page);
  const size =
    side === 'width'
      ? sizeForWidth(typed, bounds, room, ratio)
      : transposed(sizeForWidth(typed, transposed(bounds), transposed(room), ratio && 1 / ratio));
  return { ...bounds, ...size };
}

/** The region brought to a ratio, keeping its width where there is room for that. */
export function withAspectRatio(bounds: Rect, ratio: number, page: Size): Rect {
  const room = roomFor(bounds, page);
  const fit = (length: number, limit: number) =>
    length < MIN_SIDE ? MIN_SIDE : Math.min(length, limit);
  const wanted = Math.min(bounds.width, bounds.height) < MIN_SIDE ? FALLBACK_WIDTH : bounds.width;
  const width = fit(fit(wanted / ratio, room.height) * ratio, room.width);
  return { ...bounds, width: Math.round(width), height: Math.round(width / ratio) };
}
