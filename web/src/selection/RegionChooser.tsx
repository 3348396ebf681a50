import { type MouseEvent, type PointerEvent, type ReactNode, useEffect, useRef } from 'react';
import { useDrag } from './drag';
import { adjustGesture, awaitsRegion, drawGesture, highlightWindowAt, isClick } from './gestures';
import type { HandleKind } from './handles';
import { isEmpty, type Point, pointerPosition, type Size } from './rect';
import { FREE_REGION, type RegionRules } from './region';
import { SelectionFrame } from './SelectionFrame';
import { SizeLabel } from './SizeLabel';
import { useScreenStore, useWindowPositionStore } from './stores';
import { type DrawnHandshake, useDrawnHandshake } from './useDrawnHandshake';

const POINTER_REST_MS = 100;

interface RegionChooserProps {
  id: string;
  page: Size;
  rules?: RegionRules;
  /** The region can no longer be changed, and loses its handles and size label. */
  locked?: boolean;
  drawn: DrawnHandshake;
  /** Called when the pointer has stopped moving. */
  onPointerRest?(): void;
  onContextMenu?(): void;
  onDoubleClick?(event: MouseEvent): void;
  children?: ReactNode;
}

/** A full-screen panel on which the user drags out a region or clicks a window, then adjusts it. */
export function RegionChooser({
  id,
  page,
  rules = FREE_REGION,
  locked = false,
  drawn,
  onPointerRest,
  onContextMenu,
  onDoubleClick,
  children,
}: RegionChooserProps) {
  const bounds = useScreenStore((state) => state.bounds);
  const canDraw = useScreenStore((state) => state.canDraw);
  const chooseWindow = useWindowPositionStore((state) => state.chooseWindow);
  const setChooseWindow = useWindowPositionStore((state) => state.setChooseWindow);
  const isCanResize = !locked && !isEmpty(bounds);
  const startDrag = useDrag();
  useDrawnHandshake(drawn);

  const restTimer = useRef<number>();
  useEffect(() => () => window.clearTimeout(restTimer.current), []);

  // The engine counts a press soon after a click as the second of a double click, even a press
  // that drags, and even one after the click's panel was hidden and shown again: only a press
  // that stays put completes one.
  const lastPress = useRef<Point>({ x: Number.NaN, y: Number.NaN });
  const doubleClicked = (event: MouseEvent) => {
    const { x, y } = pointerPosition(event);
    if (isClick({ x: x - lastPress.current.x, y: y - lastPress.current.y })) onDoubleClick?.(event);
  };

  const onPointerMove = (event: PointerEvent) => {
    if (event.buttons === 0) highlightWindowAt(pointerPosition(event), page);
    window.clearTimeout(restTimer.current);
    if (onPointerRest) restTimer.current = window.setTimeout(onPointerRest, POINTER_REST_MS);
  };

  const startDrawing = (event: PointerEvent) => {
    if (event.button === 0 && awaitsRegion())
      startDrag(event, drawGesture(pointerPosition(event), page, rules));
  };

  const startAdjusting = (event: PointerEvent, kind: HandleKind) => {
    if (event.button === 0) startDrag(event, adjustGesture(kind, page, rules));
  };

  return (
    <div
      id={id}
      role="application"
      className="fixed left-0 top-0 select-none overflow-hidden"
      style={{
        width: page.width,
        height: page.height,
        cursor: canDraw && isEmpty(bounds) ? 'crosshair' : 'default',
      }}
      onPointerDownCapture={(event) => {
        lastPress.current = pointerPosition(event);
      }}
      onPointerDown={startDrawing}
      onPointerMove={onPointerMove}
      onPointerLeave={() => setChooseWindow(null)}
      onDoubleClick={doubleClicked}
      onContextMenu={(event) => {
        event.preventDefault();
        onContextMenu?.();
      }}
    >
      <SelectionFrame
        page={page}
        bounds={bounds}
        chooseWindow={chooseWindow}
        isCanResize={isCanResize}
        onPress={startAdjusting}
      />
      {isCanResize && <SizeLabel bounds={bounds} page={page} />}
      {children}
    </div>
  );
}
