import type { Point, Rect } from '@/selection/rect';
import { mosaicEffect } from './effect';
import { placeMarker } from './marker';
import { SIZES, type ToolSettings } from './settings';
import { type Cmp, CmpType } from './shapes';
import { ToolType } from './tools';

/** One press of the pointer with a drawing tool, as far as it has come. */
export interface Gesture {
  /** The id of the shape it will leave behind. */
  id: string;
  tool: ToolType;
  start: Point;
  /** Every position since the press. */
  trail: readonly Point[];
  shift: boolean;
}

/** A hand that clicks moves a little; that must not leave a speck behind. */
const CLICK_SLACK = 2;
const MOSAIC_BAND_FACTOR = 5;

/** The shape a gesture stands for at this moment, or null while it amounts to nothing. */
export function shapeOf(gesture: Gesture, settings: ToolSettings, areaWidth: number): Cmp | null {
  const { id, tool, start, trail, shift } = gesture;
  const end = trail.at(-1) ?? start;
  const { color, isFilled, isRound, startArrow, endArrow } = settings;

  if (tool === ToolType.SerialNumber) return placeMarker(id, start, settings, areaWidth);
  if (tool === ToolType.Text) {
    const { fontSize } = SIZES[settings.fontSize];
    const origin = { x: end.x - fontSize / 4, y: end.y - fontSize + 1 };
    return { id, type: CmpType.Text, origin, text: '', color, fontSize };
  }

  const isFreehand = tool === ToolType.Pen || (tool === ToolType.Mosaic && !settings.isMosaicRect);
  const reached = isFreehand ? trail : [end];
  if (reached.every((point) => Math.hypot(point.x - start.x, point.y - start.y) <= CLICK_SLACK))
    return null;

  const { strokeWidth } = SIZES[settings.size];
  const squarable = boxBetween(start, shift ? { x: end.x, y: start.y + end.x - start.x } : end);
  switch (tool) {
    case ToolType.Rect:
      return { id, type: CmpType.Rect, box: squarable, color, strokeWidth, isFilled, isRound };
    case ToolType.Ellipse:
      return { id, type: CmpType.Ellipse, box: squarable, color, strokeWidth, isFilled };
    case ToolType.Arrow: {
      const dashPattern = settings.arrowDashPattern;
      return {
        id,
        type: CmpType.Arrow,
        points: [start, end],
        color,
        strokeWidth,
        startArrow,
        endArrow,
        dashPattern,
      };
    }
    case ToolType.Pen:
      return {
        id,
        type: CmpType.Pen,
        points: shift ? [start, end] : [start, ...trail],
        color,
        strokeWidth,
      };
    case ToolType.Mosaic: {
      const effect = mosaicEffect(settings);
      return isFreehand
        ? {
            id,
            type: CmpType.Mosaic,
            effect,
            points: [start, ...trail],
            bandWidth: strokeWidth * MOSAIC_BAND_FACTOR,
          }
        : { id, type: CmpType.Mosaic, effect, box: boxBetween(start, end) };
    }
    case ToolType.HighLight:
      return {
        id,
        type: CmpType.HighLight,
        box: boxBetween(start, end),
        outline: settings.highLightStroke,
      };
    default:
      return null;
  }
}

function boxBetween(a: Point, b: Point): Rect {
  return {
    x: Math.min(a.x, b.x),
    y: Math.min(a.y, b.y),
    width: Math.max(1, Math.abs(a.x - b.x)),
    height: Math.max(1, Math.abs(a.y - b.y)),
  };
}
