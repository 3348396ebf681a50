import type { Point, Rect } from '@/selection/rect';
import type { Effect } from './effect';
import type { ArrowHead, HighlightOutline } from './settings';

// Shape records are immutable, and all their coordinates are page pixels of the drawing area.

export enum CmpType {
  Text = 0,
  Rect = 1,
  Ellipse = 2,
  Arrow = 4,
  Pen = 7,
  Mosaic = 8,
  HighLight = 9,
  SerialNumber = 10,
}

interface Identified<T extends CmpType> {
  id: string;
  type: T;
}

interface Stroked {
  color: string;
  strokeWidth: number;
}

export interface RectCmp extends Identified<CmpType.Rect>, Stroked {
  box: Rect;
  isFilled: boolean;
  isRound: boolean;
}

export interface EllipseCmp extends Identified<CmpType.Ellipse>, Stroked {
  box: Rect;
  isFilled: boolean;
}

export interface ArrowCmp extends Identified<CmpType.Arrow>, Stroked {
  points: readonly Point[];
  startArrow: ArrowHead | null;
  endArrow: ArrowHead;
  dashPattern: readonly number[];
}

export interface PenCmp extends Identified<CmpType.Pen>, Stroked {
  points: readonly Point[];
}

export interface MosaicAreaCmp extends Identified<CmpType.Mosaic> {
  effect: Effect;
  box: Rect;
}

export interface MosaicBrushCmp extends Identified<CmpType.Mosaic> {
  effect: Effect;
  points: readonly Point[];
  bandWidth: number;
}

export interface TextCmp extends Identified<CmpType.Text> {
  origin: Point;
  text: string;
  color: string;
  fontSize: number;
}

export interface HighlightCmp extends Identified<CmpType.HighLight> {
  box: Rect;
  outline: HighlightOutline;
}

export interface MarkerCmp extends Identified<CmpType.SerialNumber> {
  number: number;
  center: Point;
  diameter: number;
  /** The label's fixed top corner: it grows away from the circle, not under it or off the picture. */
  label: Point;
  growsLeft: boolean;
  /** The connector goes round by the top, until a part is moved. */
  isElbowed: boolean;
  text: string;
  color: string;
  fontSize: number;
}

export type Cmp =
  | RectCmp
  | EllipseCmp
  | ArrowCmp
  | PenCmp
  | MosaicAreaCmp
  | MosaicBrushCmp
  | TextCmp
  | HighlightCmp
  | MarkerCmp;
