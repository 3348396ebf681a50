import type { ILeafer, IUI } from 'leafer-ui';
import type { Size } from '@/selection/rect';
import type { ToolSettings } from '../model/settings';
import { type Cmp, CmpType } from '../model/shapes';
import type { ToolType } from '../model/tools';
import type { SourcePicture } from './SourcePicture';
import { Veil } from './Veil';
import { highlightView } from './views/highlights';
import { markerView } from './views/marker';
import { arrowView, boxView, penView } from './views/outlines';
import { mosaicAreaView, mosaicBrushView } from './views/redactions';
import type { ShapeView, ViewState } from './views/ShapeView';
import { textView } from './views/text';

interface Shown extends ViewState {
  view: ShapeView;
  cmp: Cmp;
}

const isHighlight = (cmp: Cmp) => cmp.type === CmpType.HighLight;

/** The id of the shape that an element, or a part of one, belongs to. */
export function shapeIdOf(element: IUI | undefined): string | null {
  return element ? element.id || shapeIdOf(element.parent) : null;
}

/** Keeps the elements of the shape layer in step with the records. */
export class Scene {
  private readonly shown = new Map<string, Shown>();
  private readonly veil: Veil;

  constructor(
    private readonly tree: ILeafer,
    area: Size,
    private readonly picture: SourcePicture,
  ) {
    this.veil = new Veil(area, picture);
    tree.add([this.veil.blur, this.veil.shade]);
  }

  viewOf(id: string): ShapeView | undefined {
    return this.shown.get(id)?.view;
  }

  /** Touches only what has changed, which keeps a frame's cost apart from the number of shapes. */
  show(
    cmps: readonly Cmp[],
    selectedId: string | null,
    tool: ToolType,
    settings: ToolSettings,
  ): void {
    const ids = new Set(cmps.map((cmp) => cmp.id));
    for (const [id, { view }] of this.shown) {
      if (ids.has(id)) continue;
      view.element.destroy();
      this.shown.delete(id);
    }

    cmps.forEach((cmp, index) => {
      const known = this.shown.get(cmp.id);
      const view = known?.view ?? this.addView(cmp);
      const isSelected = cmp.id === selectedId;
      if (!isHighlight(cmp)) view.element.zIndex = index;
      if (known?.cmp === cmp && known.isSelected === isSelected && known.tool === tool) return;
      view.update(cmp, { isSelected, tool });
      this.shown.set(cmp.id, { view, cmp, isSelected, tool });
    });

    const holes = cmps.filter(isHighlight).flatMap((cmp) => this.viewOf(cmp.id)?.element ?? []);
    this.veil.update(holes, cmps.findIndex(isHighlight), settings);
  }

  private addView(cmp: Cmp): ShapeView {
    const view = createView(cmp, this.picture);
    view.element.id = cmp.id;
    this.tree.add(view.element);
    return view;
  }
}

function createView(cmp: Cmp, picture: SourcePicture): ShapeView {
  switch (cmp.type) {
    case CmpType.Rect:
    case CmpType.Ellipse:
      return boxView(cmp.type);
    case CmpType.Arrow:
      return arrowView();
    case CmpType.Pen:
      return penView();
    case CmpType.Mosaic:
      return 'box' in cmp ? mosaicAreaView(picture) : mosaicBrushView(picture);
    case CmpType.Text:
      return textView();
    case CmpType.HighLight:
      return highlightView(cmp.outline);
    case CmpType.SerialNumber:
      return markerView();
  }
}
