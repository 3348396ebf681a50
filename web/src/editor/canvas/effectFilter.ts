import '@leafer-in/filter';
import { Filter, type IFilter, type IFilterProcessor, type UI } from 'leafer-ui';
import type { Effect } from '../model/effect';
import type { MosaicMode } from '../model/settings';
import { inDevicePixels } from './devicePixels';
import type { SourcePicture } from './SourcePicture';

/** What hides the picture when the effect cannot be computed. */
export const OPAQUE = 'black';

const FILTER_TYPES: Record<MosaicMode, string> = {
  mosaic: 'mosaic',
  gaussianblur: 'glassmorphism',
};

const NO_OFF_SCREEN_COPY = undefined as never;

interface EffectFilter extends IFilter {
  /** Asked when the shape is painted, as the picture may load later than it is drawn. */
  pattern(): CanvasPattern | null;
}

/** Paints the element's stroke, or else its inside, with the processed picture, pixel for pixel. */
const processor: IFilterProcessor = {
  getSpread: () => 0,
  apply(filter, element, _bounds, canvas) {
    element.__drawRenderPath(canvas);
    inDevicePixels(canvas, (context) => {
      context.fillStyle = context.strokeStyle = (filter as EffectFilter).pattern() ?? OPAQUE;
      if (!element.stroke) return context.fill();
      context.setLineDash([]);
      context.lineCap = context.lineJoin = 'round';
      context.lineWidth = Number(element.strokeWidth) * canvas.pixelRatio;
      context.stroke();
    });
  },
};

for (const type of Object.values(FILTER_TYPES)) Filter.register(type, processor);

/**
 * Shows the pixelated or blurred picture where the element is. The filter is applied straight to
 * the layer: with the `filter` attribute the library takes each such element through two canvases
 * of the picture's size, for every frame, which makes scribbling over a large picture crawl.
 */
export function showEffect(element: UI, picture: SourcePicture, effect: Effect): void {
  const filter: EffectFilter = {
    type: FILTER_TYPES[effect.mode],
    pattern: () => picture.pattern(effect),
  };
  element.__draw = (canvas) =>
    Filter.apply([filter], element, element.__world, canvas, canvas, NO_OFF_SCREEN_COPY);
  element.forceUpdate('surface');
}
