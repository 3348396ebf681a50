import { clamp } from '@/selection/rect';
import { LEVELS, SIZES, type SizeIndex, type ToolSettings } from './settings';
import { type Cmp, CmpType } from './shapes';

/** A selected shape after the user chose `change`; `settings` already hold that choice. */
export function restyled(cmp: Cmp, change: Partial<ToolSettings>, settings: ToolSettings): Cmp {
  const shape =
    'size' in change || 'color' in change || 'fontSize' in change
      ? withSizeAndColor(cmp, settings)
      : cmp;
  switch (shape.type) {
    case CmpType.Rect:
      return {
        ...shape,
        isFilled: change.isFilled ?? shape.isFilled,
        isRound: change.isRound ?? shape.isRound,
      };
    case CmpType.Ellipse:
      return { ...shape, isFilled: change.isFilled ?? shape.isFilled };
    case CmpType.Arrow: {
      const { startArrow, endArrow } = 'endArrow' in change ? settings : shape;
      return {
        ...shape,
        startArrow,
        endArrow,
        dashPattern: change.arrowDashPattern ?? shape.dashPattern,
      };
    }
    case CmpType.Mosaic: {
      const { mode, level } = shape.effect;
      return {
        ...shape,
        effect: { mode: change.mosaicMode ?? mode, level: change.mosaicPixel ?? level },
      };
    }
    default:
      return shape;
  }
}

function withSizeAndColor(cmp: Cmp, { size, fontSize, color }: ToolSettings): Cmp {
  switch (cmp.type) {
    case CmpType.Mosaic:
    case CmpType.HighLight:
      return cmp;
    case CmpType.Text:
      return { ...cmp, color, fontSize: SIZES[fontSize].fontSize };
    case CmpType.SerialNumber:
      return {
        ...cmp,
        color,
        fontSize: SIZES[size].fontSize,
        diameter: SIZES[size].markerDiameter,
      };
    default:
      return { ...cmp, color, strokeWidth: SIZES[size].strokeWidth };
  }
}

/** The setting that one notch of the wheel changes while a shape of this kind is selected. */
export function wheelChange(
  type: CmpType,
  step: 1 | -1,
  settings: ToolSettings,
): Partial<ToolSettings> {
  const stepSize = (index: SizeIndex) => clamp(index + step, 0, SIZES.length - 1) as SizeIndex;
  switch (type) {
    case CmpType.Text:
      return { fontSize: stepSize(settings.fontSize) };
    case CmpType.Mosaic:
      return { mosaicPixel: clamp(settings.mosaicPixel + step, LEVELS.min, LEVELS.max) };
    case CmpType.HighLight:
      return {
        highLightOpacity:
          clamp(Math.round(settings.highLightOpacity * 100) + step * 10, 0, 100) / 100,
      };
    default:
      return { size: stepSize(settings.size) };
  }
}
