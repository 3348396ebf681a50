import type { PointerEvent } from 'react';
import { HANDLE_NAMES, HANDLES, type HandleKind } from './handles';
import { isEmpty, NO_RECT, type Rect, rectStyle, type Size } from './rect';

interface SelectionFrameProps {
  page: Size;
  bounds: Rect;
  chooseWindow: Rect | null;
  isCanResize: boolean;
  onPress(event: PointerEvent, kind: HandleKind): void;
}

function outlinePath({ x, y, width, height }: Rect, outset = 0): string {
  const across = width + 2 * outset;
  return `M${x - outset} ${y - outset}h${across}v${height + 2 * outset}h${-across}z`;
}

function surroundings({ x, y, width, height }: Rect, page: Size): Record<string, Rect> {
  const right = x + width;
  const bottom = y + height;
  return {
    above: { x: 0, y: 0, width: page.width, height: y },
    below: { x: 0, y: bottom, width: page.width, height: page.height - bottom },
    left: { x: 0, y, width: x, height },
    right: { x: right, y, width: page.width - right, height },
  };
}

/** Dims the page around the region, or around the highlighted window, and draws the handles. */
export function SelectionFrame({
  page,
  bounds,
  chooseWindow,
  isCanResize,
  onPress,
}: SelectionFrameProps) {
  const clear = chooseWindow ?? (isEmpty(bounds) ? null : bounds);
  // A region's outline stays outside it, where it cannot be recorded; a highlighted window's goes
  // inside, so that it still shows when the window fills the screen.
  const outline = clear && outlinePath(clear, chooseWindow ? -0.5 : 0.5);

  return (
    <>
      {/* Plain boxes on layers of their own are composed without being painted again at each move. */}
      {Object.entries(surroundings(clear ?? NO_RECT, page)).map(([side, rect]) => (
        <div
          key={side}
          className="pointer-events-none fixed z-[100] bg-black/30 will-change-transform"
          style={rectStyle(rect)}
        />
      ))}
      <svg className="pointer-events-none fixed inset-0 z-[100] h-full w-full" aria-hidden="true">
        <g shapeRendering="crispEdges">
          {outline && <path d={outline} fill="none" stroke="white" />}
          {outline && <path d={outline} fill="none" stroke="black" strokeDasharray="2,3" />}
        </g>
        {isCanResize && (
          <g pointerEvents="all">
            <path
              d={outlinePath(bounds)}
              fill="none"
              cursor="move"
              onPointerDown={(event) => onPress(event, 'move')}
            />
            {HANDLE_NAMES.map((name) => (
              <circle
                key={name}
                cx={bounds.x + (bounds.width * (HANDLES[name].x + 1)) / 2}
                cy={bounds.y + (bounds.height * (HANDLES[name].y + 1)) / 2}
                r={5}
                fill="white"
                stroke="black"
                cursor={HANDLES[name].cursor}
                onPointerDown={(event) => onPress(event, name)}
              />
            ))}
          </g>
        )}
      </svg>
    </>
  );
}
