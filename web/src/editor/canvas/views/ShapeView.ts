import type { IEditorConfig, IUI, UI } from 'leafer-ui';
import type { Point, Rect } from '@/selection/rect';
import type { Cmp } from '../../model/shapes';
import type { ToolType } from '../../model/tools';

export interface ViewState {
  isSelected: boolean;
  tool: ToolType;
}

/** The canvas element of one shape. */
export interface ShapeView<T extends Cmp = Cmp> {
  element: UI;
  /** Makes the element look like the record. */
  update(cmp: T, state: ViewState): void;
  /** The record with the place and size that dragging has given the element. */
  read(cmp: T): T;
  /** Called while a part is being dragged, for the parts that must keep up with it. */
  follow?(cmp: T): void;
}

/** Dragging leaves offsets and flips on an element; records hold plain coordinates instead. */
export const UNTRANSFORMED = { x: 0, y: 0, scaleX: 1, scaleY: 1 };

/** For shapes whose own outline already shows where the handles are. */
export const WITHOUT_FRAME: IEditorConfig = { rect: { opacity: 0 } };
export const MOVE_ONLY: IEditorConfig = { resizeable: false };
export const ROUND_STROKE = { strokeCap: 'round', strokeJoin: 'round' } as const;

export function boxOf({ x = 0, y = 0, width = 0, height = 0, scaleX = 1, scaleY = 1 }: IUI): Rect {
  return { x: scaleX < 0 ? x - width : x, y: scaleY < 0 ? y - height : y, width, height };
}

const MOVE_TO = 1;
const LINE_TO = 2;

export function toPath(points: readonly Point[]): number[] {
  return points.flatMap(({ x, y }, index) => [index === 0 ? MOVE_TO : LINE_TO, x, y]);
}

/** The points of an element's number list, whose entries are `stride` long and end in x and y. */
export function pointsOf(element: UI, numbers: readonly number[], stride: number): Point[] {
  return Array.from({ length: numbers.length / stride }, (_, index) => {
    const end = (index + 1) * stride;
    const { x, y } = element.getLocalPointByInner({ x: numbers[end - 2], y: numbers[end - 1] });
    return { x, y };
  });
}
