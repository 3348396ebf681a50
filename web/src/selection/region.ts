import { HANDLES, type HandleKind, type Side } from './handles';
import { clamp, keepInside, type Point, pageArea, type Rect, type Size } from './rect';

export interface RegionRules {
  /** A drawn side shorter than this is extended. */
  minDrawn: number;
  /** A dragged edge stops this far from the opposite one; with 0 it passes and the region flips. */
  minResized: number;
  /** Width over height, kept while resizing. */
  aspectRatio?: number | null;
}

export const FREE_REGION: RegionRules = { minDrawn: 0, minResized: 0 };

/** One axis of a rectangle. */
interface Span {
  start: number;
  length: number;
}

function joinSpans(x: Span, y: Span): Rect {
  return { x: x.start, y: y.start, width: x.length, height: y.length };
}

function spanBetween(a: number, b: number, limit: number): Span {
  const start = clamp(Math.min(a, b), 0, limit);
  return { start, length: clamp(Math.max(a, b), 0, limit) - start };
}

/** Extends a short span forwards, or backwards when the page ends first. */
function widen(span: Span, min: number, limit: number): Span {
  if (span.length >= min) return span;
  const fits = span.start + min <= limit;
  return { start: fits ? span.start : Math.max(0, span.start + span.length - min), length: min };
}

export function drawRegion(from: Point, to: Point, page: Size, { minDrawn }: RegionRules): Rect {
  return joinSpans(
    widen(spanBetween(from.x, to.x, page.width), minDrawn, page.width),
    widen(spanBetween(from.y, to.y, page.height), minDrawn, page.height),
  );
}

function dragEdge(span: Span, side: Side, delta: number, min: number, limit: number): Span {
  let first = span.start + (side < 0 ? delta : 0);
  let last = span.start + span.length + (side > 0 ? delta : 0);
  if (min > 0 && side < 0) first = Math.min(first, last - min);
  if (min > 0 && side > 0) last = Math.max(last, first + min);
  return widen(spanBetween(first, last, limit), Math.max(min, 1), limit);
}

/** How long a span may become while the edge opposite the dragged one stays. */
function room(span: Span, side: Side, limit: number): number {
  return side < 0 ? span.start + span.length : limit - span.start;
}

function withLength(span: Span, side: Side, length: number, limit: number): Span {
  const start = side < 0 ? span.start + span.length - length : span.start;
  return { start: clamp(start, 0, limit - length), length };
}

/** The region after one of its handles, or its body, was dragged by `delta`. */
export function adjustRegion(
  region: Rect,
  kind: HandleKind,
  delta: Point,
  page: Size,
  { minResized: min, aspectRatio }: RegionRules,
): Rect {
  if (kind === 'move') {
    const wanted = { x: region.x + delta.x, y: region.y + delta.y };
    return { ...region, ...keepInside(wanted, region, pageArea(page)) };
  }

  const sides = HANDLES[kind];
  const x = dragEdge({ start: region.x, length: region.width }, sides.x, delta.x, min, page.width);
  const y = dragEdge(
    { start: region.y, length: region.height },
    sides.y,
    delta.y,
    min,
    page.height,
  );
  if (min === 0) return joinSpans(x, y);

  let size = { width: x.length, height: y.length };
  if (aspectRatio) {
    const wanted = sides.x === 0 ? y.length * aspectRatio : x.length;
    const widest = Math.min(
      room(x, sides.x, page.width),
      room(y, sides.y, page.height) * aspectRatio,
    );
    const width = clamp(wanted, Math.max(min, min * aspectRatio), widest);
    size = { width, height: width / aspectRatio };
  }
  return joinSpans(
    withLength(x, sides.x, Math.min(Math.round(size.width), page.width), page.width),
    withLength(y, sides.y, Math.min(Math.round(size.height), page.height), page.height),
  );
}
