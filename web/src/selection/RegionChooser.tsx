import { type MouseEvent, type PointerEvent, type ReactNode, useEffect, useRef } from 'react';
import { useDrag } from './drag';
import { adjustGesture, awaitsRegion, drawGesture, highlightWindowAt } from './gestures';
import type { HandleKind } from './handles';
import { isEmpty, pointerPosition, type Size } from './rect';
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
      onPointerDown={startDrawing}
      onPointerMove={onPointerMove}
      onPointerLeave={() => setChooseWindow(null)}
      onDoubleClick={onDoubleClick}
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
