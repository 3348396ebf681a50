import { useEffect, useRef } from 'react';
import { type CommandName, type EventName, invoke, useEvent } from '@/bridge';
import { isEmpty } from './rect';
import { useScreenStore, useWindowPositionStore } from './stores';

export interface DrawnHandshake {
  command: Extract<CommandName, `drawn_${string}`>;
  event: Extract<EventName, `${string}_drawn`>;
}

/** Only one panel may hold a region: the first to draw one says so, and the others stand down. */
export function useDrawnHandshake({ command, event }: DrawnHandshake): void {
  const hasRegion = useScreenStore((state) => !isEmpty(state.bounds));
  const hasDrawn = useRef(false);

  useEffect(() => {
    if (!hasRegion || hasDrawn.current) return;
    hasDrawn.current = true;
    invoke(command);
  }, [hasRegion, command]);

  useEvent(event, () => {
    if (hasDrawn.current) return;
    useScreenStore.getState().setCanDraw(false);
    useWindowPositionStore.getState().setChooseWindow(null);
  });
}
