import type { Drag } from './drag';
import type { HandleKind } from './handles';
import { isEmpty, NO_RECT, type Point, type Size } from './rect';
import { adjustRegion, drawRegion, type RegionRules } from './region';
import { windowAt } from './snapping';
import { useScreenStore, useWindowPositionStore } from './stores';

/** A hand that slips no further than this between press and release meant to click. */
const CLICK_SLIP = 2;

/** Whether a press and a release this far apart make a click rather than a drag. */
export function isClick(delta: Point): boolean {
  return Math.abs(delta.x) <= CLICK_SLIP && Math.abs(delta.y) <= CLICK_SLIP;
}

function snapTarget(pointer: Point, page: Size) {
  return windowAt(useWindowPositionStore.getState().defaultWindowPositions, pointer, page);
}

export function awaitsRegion(): boolean {
  const { canDraw, bounds } = useScreenStore.getState();
  return canDraw && isEmpty(bounds);
}

export function highlightWindowAt(pointer: Point, page: Size): void {
  useWindowPositionStore
    .getState()
    .setChooseWindow(awaitsRegion() ? snapTarget(pointer, page) : null);
}

/** A drag spans a new region; a click takes the window under the pointer. */
export function drawGesture(start: Point, page: Size, rules: RegionRules): Drag {
  const { setBounds, presetRegion } = useScreenStore.getState();
  const { setChooseWindow } = useWindowPositionStore.getState();
  let clicked = true;

  return {
    move(delta) {
      clicked &&= isClick(delta);
      if (clicked) return;
      const region = drawRegion(start, { x: start.x + delta.x, y: start.y + delta.y }, page, rules);
      setChooseWindow(null);
      setBounds(isEmpty(region) ? NO_RECT : region);
    },
    release() {
      const { x, y, width, height } = clicked
        ? (snapTarget(start, page) ?? NO_RECT)
        : useScreenStore.getState().bounds;
      setChooseWindow(null);
      if (!isEmpty({ width, height })) presetRegion({ x, y, width, height });
    },
  };
}

export function adjustGesture(kind: HandleKind, page: Size, rules: RegionRules): Drag {
  const { bounds, setIsMove } = useScreenStore.getState();
  return {
    move: (delta) =>
      useScreenStore.setState({
        bounds: adjustRegion(bounds, kind, delta, page, rules),
        isMove: true,
      }),
    release: () => setIsMove(false),
  };
}
