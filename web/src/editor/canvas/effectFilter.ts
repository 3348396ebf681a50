import '@leafer-in/filter';
import { Filter, type IFilter, type IFilterProcessor } from 'leafer-ui';
import type { Effect } from '../model/effect';
import type { MosaicMode } from '../model/settings';
import type { SourcePicture } from './SourcePicture';

const FILTER_TYPES: Record<MosaicMode, string> = {
  mosaic: 'mosaic',
  gaussianblur: 'glassmorphism',
};

interface EffectFilter extends IFilter {
  /** Asked when the shape is painted, as the picture may load later than it is drawn. */
  pattern(): CanvasPattern | null;
}

/**
 * Fills whatever an element paints with the pixelated or blurred picture. When that cannot be
 * computed the element keeps its own paint, so it should be opaque.
 */
export function effectFilter(picture: SourcePicture, effect: Effect): EffectFilter {
  return { type: FILTER_TYPES[effect.mode], pattern: () => picture.pattern(effect) };
}

const processor: IFilterProcessor = {
  // The library cuts a filtered element out along its bounds, which must miss its edge pixels.
  getSpread: () => 2,
  apply(filter, _element, { x, y, width, height }, canvas) {
    const pattern = (filter as EffectFilter).pattern();
    if (!pattern) return;
    const { pixelRatio: ratio } = canvas;
    const context = canvas.context as unknown as CanvasRenderingContext2D;
    context.save();
    context.resetTransform();
    context.globalCompositeOperation = 'source-atop';
    context.fillStyle = pattern;
    context.fillRect(x * ratio, y * ratio, width * ratio, height * ratio);
    context.restore();
  },
};

for (const type of Object.values(FILTER_TYPES)) Filter.register(type, processor);
