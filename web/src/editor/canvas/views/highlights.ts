import { Ellipse, Rect } from 'leafer-ui';
import type { HighlightOutline } from '../../model/settings';
import type { HighlightCmp } from '../../model/shapes';
import { ToolType } from '../../model/tools';
import { CORNER_RADIUS } from './outlines';
import { boxOf, type ShapeView, UNTRANSFORMED } from './ShapeView';

export const BELOW_ALL_SHAPES = -1;
const GRIP_WIDTH = 15;

/** A highlight is only a hole in the veil: its element is there to be hit and dragged. */
export function highlightView(outline: HighlightOutline): ShapeView<HighlightCmp> {
  const element = new (outline === 'ellipse' ? Ellipse : Rect)({
    zIndex: BELOW_ALL_SHAPES,
    editable: true,
    cursor: 'move',
    cornerRadius: outline === 'roundRect' ? CORNER_RADIUS : 0,
    stroke: 'transparent',
    strokeWidth: GRIP_WIDTH,
  });
  return {
    element,
    // Under the other tools only the rim is hit, so that one can draw inside a highlight.
    update: ({ box }, { tool }) =>
      element.set({
        ...UNTRANSFORMED,
        ...box,
        hitFill: tool === ToolType.HighLight ? 'all' : 'none',
      }),
    read: (cmp) => ({ ...cmp, box: boxOf(element) }),
  };
}
