import { Ellipse, type IUI, Rect } from 'leafer-ui';
import type { Size } from '@/selection/rect';
import { veilEffect } from '../../model/effect';
import {
  agreesWith,
  DEFAULT_SETTINGS,
  type HighlightOutline,
  type ToolSettings,
} from '../../model/settings';
import type { HighlightCmp } from '../../model/shapes';
import { ToolType } from '../../model/tools';
import type { SourcePicture } from '../SourcePicture';
import { CORNER_RADIUS } from './outlines';
import { boxOf, paintWith, type ShapeView, UNTRANSFORMED } from './ShapeView';

const BELOW_ALL_SHAPES = -1;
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

/**
 * The blurred and darkened picture around the highlights. Only the darkness lies over the shapes
 * drawn before them: the blurred picture would wipe those out, redactions included.
 */
export class Veil {
  readonly blur: Rect;
  readonly shade: Rect;
  private holes: IUI[] = [];
  private settings = DEFAULT_SETTINGS;

  constructor(area: Size, picture: SourcePicture) {
    this.blur = this.layer(area, () => picture.pattern(veilEffect(this.settings)));
    this.shade = this.layer(area, () => `rgba(0,0,0,${this.settings.highLightOpacity})`);
    this.blur.zIndex = BELOW_ALL_SHAPES;
  }

  /** `zIndex` is the first highlight's place among the shapes. */
  update(holes: IUI[], zIndex: number, settings: ToolSettings): void {
    const visible = holes.length > 0;
    this.blur.visible = visible;
    this.shade.set({ visible, zIndex });
    const { highLightBlur, highLightOpacity } = settings;
    if (!agreesWith(this.settings, { highLightBlur, highLightOpacity }))
      this.shade.forceUpdate('surface');
    this.holes = holes;
    this.settings = settings;
  }

  private layer(area: Size, paint: () => CanvasPattern | string | null): Rect {
    const element = new Rect({ ...area, hittable: false, visible: false });
    paintWith(element, (context, ratio) => {
      for (const hole of this.holes) clipAround(hole, context, ratio);
      context.fillStyle = paint() ?? 'transparent';
      context.fillRect(0, 0, context.canvas.width, context.canvas.height);
    });
    return element;
  }
}

function clipAround(hole: IUI, context: CanvasRenderingContext2D, ratio: number): void {
  const { x, y, width, height } = boxOf(hole);
  context.beginPath();
  context.rect(0, 0, context.canvas.width, context.canvas.height);
  context.scale(ratio, ratio);
  const radii =
    hole instanceof Ellipse ? { x: width / 2, y: height / 2 } : Number(hole.cornerRadius);
  context.roundRect(x, y, width, height, radii);
  context.resetTransform();
  context.clip('evenodd');
}
