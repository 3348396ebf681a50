import { Path, Rect } from 'leafer-ui';
import type { MosaicAreaCmp, MosaicBrushCmp } from '../../model/shapes';
import type { SourcePicture } from '../SourcePicture';
import { boxOf, paintWith, type ShapeView, toPath, UNTRANSFORMED } from './ShapeView';

/** What hides the picture when the effect cannot be computed. */
const OPAQUE = 'black';

export function mosaicAreaView(picture: SourcePicture): ShapeView<MosaicAreaCmp> {
  const element = new Rect({ editable: true, cursor: 'move', hitFill: 'all' });
  return {
    element,
    update({ box, effect }) {
      element.set({ ...UNTRANSFORMED, ...box });
      paintWith(element, (context, ratio) => {
        // Whole pixels, rounded outwards: a blended edge would let the original through.
        const { x, y, width, height } = boxOf(element);
        const left = Math.floor(x * ratio);
        const top = Math.floor(y * ratio);
        context.fillStyle = picture.pattern(effect) ?? OPAQUE;
        context.fillRect(
          left,
          top,
          Math.ceil((x + width) * ratio) - left,
          Math.ceil((y + height) * ratio) - top,
        );
      });
      element.forceUpdate('surface');
    },
    read: (cmp) => ({ ...cmp, box: boxOf(element) }),
  };
}

export function mosaicBrushView(picture: SourcePicture): ShapeView<MosaicBrushCmp> {
  const element = new Path({
    hittable: false,
    stroke: OPAQUE,
    strokeCap: 'round',
    strokeJoin: 'round',
  });
  return {
    element,
    update({ points, bandWidth, effect }) {
      // The library takes the band's bounds from these.
      element.set({ path: toPath(points), strokeWidth: bandWidth });
      paintWith(element, (context, ratio) => {
        context.beginPath();
        for (const { x, y } of points) context.lineTo(x * ratio, y * ratio);
        context.lineWidth = bandWidth * ratio;
        context.lineCap = context.lineJoin = 'round';
        context.strokeStyle = picture.pattern(effect) ?? OPAQUE;
        context.stroke();
      });
    },
    read: (cmp) => cmp,
  };
}
