import { Ellipse, type ILeaferCanvas, type IUI, Rect } from 'leafer-ui';
import type { Size } from '@/selection/rect';
import { veilEffect } from '../model/effect';
import { agreesWith, DEFAULT_SETTINGS, type ToolSettings } from '../model/settings';
import { inDevicePixels } from './devicePixels';
import type { SourcePicture } from './SourcePicture';
import { BELOW_ALL_SHAPES } from './views/highlights';
import { boxOf } from './views/ShapeView';

/**
 * One paint over the whole area except the holes. The library's erasers and filters would copy
 * the whole canvas for every frame; this touches only the part that is being redrawn.
 */
class Sheet extends Rect {
  holes: IUI[] = [];

  constructor(
    area: Size,
    private readonly paint: () => CanvasPattern | string | null,
  ) {
    super({ ...area, hittable: false, visible: false });
  }

  __draw(canvas: ILeaferCanvas): void {
    inDevicePixels(canvas, (context) => {
      for (const hole of this.holes) clipAround(hole, context, canvas.pixelRatio);
      context.fillStyle = this.paint() ?? 'transparent';
      context.fillRect(0, 0, context.canvas.width, context.canvas.height);
    });
  }
}

/**
 * The blurred and darkened picture around the highlights. Only the darkness lies over the shapes
 * drawn before them: the blurred picture would wipe those out, redactions included.
 */
export class Veil {
  readonly blur: Sheet;
  readonly shade: Sheet;
  private settings = DEFAULT_SETTINGS;

  constructor(area: Size, picture: SourcePicture) {
    this.blur = new Sheet(area, () => picture.pattern(veilEffect(this.settings)));
    this.shade = new Sheet(area, () => `rgba(0,0,0,${this.settings.highLightOpacity})`);
    this.blur.zIndex = BELOW_ALL_SHAPES;
  }

  /** `zIndex` is the first highlight's place among the shapes. */
  update(holes: IUI[], zIndex: number, settings: ToolSettings): void {
    for (const sheet of [this.blur, this.shade]) {
      sheet.holes = holes;
      sheet.visible = holes.length > 0;
    }
    this.shade.zIndex = zIndex;
    const { highLightBlur, highLightOpacity } = settings;
    if (!agreesWith(this.settings, { highLightBlur, highLightOpacity }))
      this.shade.forceUpdate('surface');
    this.settings = settings;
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
