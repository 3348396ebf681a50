import '@leafer-in/state';
import { Arrow } from '@leafer-in/arrow';
import { Ellipse, Path, Rect } from 'leafer-ui';
import {
  type ArrowCmp,
  CmpType,
  type EllipseCmp,
  type PenCmp,
  type RectCmp,
} from '../../model/shapes';
import { boxOf, pointsOf, ROUND_STROKE, type ShapeView, toPath, UNTRANSFORMED } from './ShapeView';

export const CORNER_RADIUS = 10;
const MOVABLE = { editable: true, cursor: 'move' } as const;

export function boxView(type: CmpType.Rect | CmpType.Ellipse): ShapeView<RectCmp | EllipseCmp> {
  const element = type === CmpType.Rect ? new Rect(MOVABLE) : new Ellipse(MOVABLE);
  return {
    element,
    update: (cmp) =>
      element.set({
        ...UNTRANSFORMED,
        ...cmp.box,
        stroke: cmp.color,
        strokeWidth: cmp.strokeWidth,
        // Without a fill only the outline is hit, so that one can draw inside it.
        fill: cmp.isFilled ? cmp.color : undefined,
        cornerRadius: cmp.type === CmpType.Rect && cmp.isRound ? CORNER_RADIUS : 0,
      }),
    read: (cmp) => ({ ...cmp, box: boxOf(element) }),
  };
}

export function arrowView(): ShapeView<ArrowCmp> {
  const element = new Arrow(MOVABLE);
  return {
    element,
    update: (cmp) =>
      element.set({
        ...UNTRANSFORMED,
        points: cmp.points.flatMap(({ x, y }) => [x, y]),
        stroke: cmp.color,
        strokeWidth: cmp.strokeWidth,
        startArrow: cmp.startArrow ?? 'none',
        endArrow: cmp.endArrow,
        dashPattern: cmp.dashPattern.length > 0 ? [...cmp.dashPattern] : undefined,
      }),
    read: (cmp) => ({ ...cmp, points: pointsOf(element, element.points as number[], 2) }),
  };
}

/** The press after a stroke draws on, even across it, or nobody could write by hand. */
export const JUST_DRAWN = 'justDrawn';

export function penView(): ShapeView<PenCmp> {
  const element = new Path({
    ...MOVABLE,
    ...ROUND_STROKE,
    states: { [JUST_DRAWN]: { editable: false, cursor: '' } },
  });
  return {
    element,
    update: (cmp) =>
      element.set({
        ...UNTRANSFORMED,
        path: toPath(cmp.points),
        stroke: cmp.color,
        strokeWidth: cmp.strokeWidth,
      }),
    read: (cmp) => ({ ...cmp, points: pointsOf(element, element.getPath(), 3) }),
  };
}
