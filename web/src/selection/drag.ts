import { type PointerEvent as ReactPointerEvent, useCallback, useEffect, useRef } from 'react';
import { type Point, pointerPosition } from './rect';

export interface Drag {
  /** `delta` is the way from the press to the pointer. */
  move(delta: Point): void;
  release?(): void;
}

/**
 * Gives a function that follows the pointer from a press to its release, wherever it goes.
 * A drag ends with its component, so none outlives a panel that closes under the button.
 */
export function useDrag(
  locate: (event: MouseEvent) => Point = pointerPosition,
): (press: ReactPointerEvent, drag: Drag) => void {
  const running = useRef<AbortController>();
  useEffect(() => () => running.current?.abort(), []);

  return useCallback(
    (press, drag) => {
      running.current?.abort();
      const controller = new AbortController();
      running.current = controller;

      const start = locate(press.nativeEvent);
      let delta = { x: 0, y: 0 };

      const move = (event: PointerEvent) => {
        const pointer = locate(event);
        const next = { x: pointer.x - start.x, y: pointer.y - start.y };
        if (next.x === delta.x && next.y === delta.y) return;
        delta = next;
        drag.move(delta);
      };
      const end = (event: PointerEvent) => {
        if (event.type === 'pointerup') move(event);
        controller.abort();
        drag.release?.();
      };

      const options = { signal: controller.signal, capture: true };
      window.addEventListener('pointermove', move, options);
      window.addEventListener('pointerup', end, options);
      window.addEventListener('pointercancel', end, options);
    },
    [locate],
  );
}
