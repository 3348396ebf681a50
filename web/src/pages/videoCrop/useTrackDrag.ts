import { type PointerEvent, useRef } from 'react';
import { useDrag } from '@/selection/drag';
import { clamp } from '@/selection/rect';

/** Follows a press along a horizontal track, in percent of the track's width. */
export function useTrackDrag() {
  const trackRef = useRef<HTMLDivElement>(null);
  const drag = useDrag();

  /** Gives the place of the press; `move` gets the later ones. */
  function follow(press: PointerEvent, move: (percent: number) => void, release?: () => void) {
    const { left = 0, width = 1 } = trackRef.current?.getBoundingClientRect() ?? {};
    const percentAt = (x: number) => clamp(((x - left) / width) * 100, 0, 100);
    drag(press, { move: (delta) => move(percentAt(press.clientX + delta.x)), release });
    return percentAt(press.clientX);
  }

  return { trackRef, follow };
}
