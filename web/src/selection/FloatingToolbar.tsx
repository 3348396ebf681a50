import {
  createContext,
  type PointerEvent,
  type ReactNode,
  type SyntheticEvent,
  useContext,
  useRef,
  useState,
} from 'react';
import { useDrag } from './drag';
import { placeToolbar } from './placement';
import { keepInside, type Point, pageArea, type Rect, type Size } from './rect';
import { useMonitorOf, useScreenStore, useSettledRegion } from './stores';
import { useElementSize } from './useElementSize';

const CONTROLS = 'button, input, select, [role=button]';

const RoomBelow = createContext(Number.POSITIVE_INFINITY);
const RoomAbove = createContext(Number.POSITIVE_INFINITY);

/** The distance from the toolbar's top to the bottom of the screen, by which pop-ups choose their side. */
export function useToolbarRoomBelow(): number {
  return useContext(RoomBelow);
}

/** The distance from the toolbar's top to the top of the area in which it can be dragged. */
export function useToolbarRoomAbove(): number {
  return useContext(RoomAbove);
}

interface ToolbarLook {
  visible?: boolean;
  /** Replaces the spacing and the dark background, in which the pages differ. */
  className?: string;
  children: ReactNode;
}

interface FloatingToolbarProps extends ToolbarLook {
  /** Where a bar of that size goes until the user drags it. */
  place(bar: Size): Point;
  /** The bar can be dragged within this area. */
  area: Rect;
  /** Pop-ups must end above this height. */
  floor?: number;
  /** A bar that stands above this area keeps its pop-ups above itself, off the area. */
  clearOf?: Rect;
  /** A dragged position holds until this changes. */
  anchor?: unknown;
}

/** A bar wholly above the area counts the area as the end of the room, so that pop-ups keep off it. */
function roomBelow(bar: Rect, floor: number, clearOf?: Rect): number {
  const isAboveArea = clearOf !== undefined && bar.y + bar.height <= clearOf.y;
  return (isAboveArea ? Math.min(floor, clearOf.y) : floor) - bar.y;
}

function keepFromPage(event: SyntheticEvent): void {
  event.stopPropagation();
}

export function FloatingToolbar({
  place,
  area,
  floor = area.y + area.height,
  clearOf,
  anchor,
  visible = true,
  className = 'gap-3 dark:bg-[#282d32]',
  children,
}: FloatingToolbarProps) {
  const bar = useRef<HTMLDivElement>(null);
  const size = useElementSize(bar);
  const startDrag = useDrag();
  const [dragged, setDragged] = useState<{ to: Point; anchor: unknown }>();
  const position = keepInside(
    dragged && dragged.anchor === anchor ? dragged.to : place(size),
    size,
    area,
  );

  const onPointerDown = (event: PointerEvent) => {
    event.stopPropagation();
    // Presses in a pop-up arrive here too, through its portal.
    const target = event.target as Element;
    if (event.button !== 0 || !bar.current?.contains(target) || target.closest(CONTROLS)) return;
    startDrag(event, {
      move: (delta) =>
        setDragged({ to: { x: position.x + delta.x, y: position.y + delta.y }, anchor }),
    });
  };

  return (
    <div
      ref={bar}
      id="operation-btn"
      role="toolbar"
      className={`fixed z-[101] box-border flex h-11 w-max cursor-grab select-none items-center rounded-lg bg-[#f7f7f7] px-2 text-black/[.86] shadow-[0_2px_12px_rgba(0,0,0,0.25)] active:cursor-grabbing dark:text-white/90 dark:ring-1 dark:ring-white/10 ${className}`}
      style={{
        left: Math.round(position.x),
        top: Math.round(position.y),
        visibility: visible ? 'visible' : 'hidden',
        // Controls that animate their styles would otherwise linger after the bar has gone.
        opacity: visible ? 1 : 0,
      }}
      onPointerDown={onPointerDown}
      onDoubleClick={keepFromPage}
      onContextMenu={keepFromPage}
    >
      <RoomAbove.Provider value={position.y - area.y}>
        <RoomBelow.Provider value={roomBelow({ ...position, ...size }, floor, clearOf)}>
          {children}
        </RoomBelow.Provider>
      </RoomAbove.Provider>
    </div>
  );
}

/** The toolbar of a capture panel: beside the region, and hidden while the region is changing. */
export function RegionToolbar({ page, visible = true, ...look }: ToolbarLook & { page: Size }) {
  const bounds = useScreenStore((state) => state.bounds);
  const monitor = useMonitorOf(bounds, page);
  const isSettled = useSettledRegion() !== null;

  return (
    <FloatingToolbar
      {...look}
      place={(bar) => placeToolbar(bounds, bar, monitor)}
      floor={monitor.y + monitor.height}
      clearOf={bounds}
      area={pageArea(page)}
      anchor={bounds}
      visible={visible && isSettled}
    />
  );
}

export function ToolbarDivider() {
  return <div className="h-3.5 w-px shrink-0 bg-black/[.12] dark:bg-white/20" />;
}
