import { Path, Rect } from 'leafer-ui';
import type { MosaicAreaCmp, MosaicBrushCmp } from '../../model/shapes';
import { OPAQUE, showEffect } from '../effectFilter';
import type { SourcePicture } from '../SourcePicture';
import { boxOf, ROUND_STROKE, type ShapeView, toPath, UNTRANSFORMED } from './ShapeView';

export function mosaicAreaView(picture: SourcePicture): ShapeView<MosaicAreaCmp> {
  const element = new Rect({ editable: true, cursor: 'move', fill: OPAQUE });
  return {
    element,
    update({ box, effect }) {
      element.set({ ...UNTRANSFORMED, ...box });
      showEffect(element, picture, effect);
    },
    read: (cmp) => ({ ...cmp, box: boxOf(element) }),
  };
}

export function mosaicBrushView(picture: SourcePicture): ShapeView<MosaicBrushCmp> {
  const element = new Path({ ...ROUND_STROKE, hittable: false, stroke: OPAQUE });
  return {
    element,
    update({ points, bandWidth, effect }) {
      element.set({ path: toPath(points), strokeWidth: bandWidth });
      showEffect(element, picture, effect);
    },
    read: (cmp) => cmp,
  };
}
