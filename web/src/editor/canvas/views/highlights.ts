import { Ellipse, Rect } from 'leafer-ui';
import type { Size } from '@/selection/rect';
import type { HighlightOutline, ToolSettings } from '../../model/settings';
import type { Effect, HighlightCmp } from '../../model/shapes';
import { ToolType } from '../../model/tools';
import type { SourcePicture } from '../SourcePicture';
import { CORNER_RADIUS } from './outlines';
import { boxOf, paintWith, type ShapeView, UNTRANSFORMED } from './ShapeView';

// The veil lies under every other shape, and the highlights cut holes into it. Over them, its
// blurred copy of the picture would wipe out earlier shapes, redactions included.
const VEIL_Z = -2;
const HOLE_Z = -1;
const GRIP_WIDTH = 15;

export function veilEffect({ highLightBlur }: ToolSettings): Effect {
  return { mode: 'gaussianblur', level: highLightBlur };
}

/** The blurred and darkened picture around the highlights. */
export class Veil {
  readonly element: Rect;
  private look = '';

  constructor(
    area: Size,
    private readonly picture: SourcePicture,
  ) {
    this.element = new Rect({ ...area, zIndex: VEIL_Z, hittable: false, visible: false });
  }

  update(visible: boolean, settings: ToolSettings): void {
    this.element.visible = visible;
    const look = `${settings.highLightOpacity} ${settings.highLightBlur}`;
    if (look === this.look) return;
    this.look = look;
    paintWith(this.element, (context) => {
      for (const layer of [
        this.picture.pattern(veilEffect(settings)),
        `rgba(0,0,0,${settings.highLightOpacity})`,
      ]) {
        if (!layer) continue;
        context.fillStyle = layer;
        context.fillRect(0, 0, context.canvas.width, context.canvas.height);
      }
    });
    this.element.forceUpdate('surface');
  }
}

export function highlightView(outline: HighlightOutline): ShapeView<HighlightCmp> {
  const element = new (outline === 'ellipse' ? Ellipse : Rect)({
    zIndex: HOLE_Z,
    editable: true,
    cursor: 'move',
    stroke: 'black',
    strokeWidth: GRIP_WIDTH,
  });
  paintWith(element, (context, ratio) => {
    const { x, y, width, height } = boxOf(element);
    context.scale(ratio, ratio);
    context.beginPath();
    if (outline === 'ellipse')
      context.ellipse(x + width / 2, y + height / 2, width / 2, height / 2, 0, 0, 2 * Math.PI);
    else context.roundRect(x, y, width, height, outline === 'roundRect' ? CORNER_RADIUS : 0);
    context.globalCompositeOperation = 'destination-out';
    context.fillStyle = 'black';
    context.fill();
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
