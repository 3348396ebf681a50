import { useRef } from 'react';
import { placeSizeLabel } from './placement';
import type { Rect, Size } from './rect';
import { useMonitorOf } from './stores';
import { useElementSize } from './useElementSize';

export function SizeLabel({ bounds, page }: { bounds: Rect; page: Size }) {
  const label = useRef<HTMLDivElement>(null);
  const { x, y } = placeSizeLabel(bounds, useElementSize(label), useMonitorOf(bounds, page));

  return (
    <div
      ref={label}
      id="size-label"
      className="pointer-events-none fixed z-[100] h-7 whitespace-nowrap rounded-lg bg-[#282D32] px-2 text-xs leading-7 text-white"
      style={{ left: x, top: y }}
    >
      {`${Math.round(bounds.width)}*${Math.round(bounds.height)}`}
    </div>
  );
}
