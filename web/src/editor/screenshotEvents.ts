import { useEffect, useRef } from 'react';
import { create } from 'zustand';

/** What buttons and keys ask of the page that hosts the editor. */
export type ScreenshotEvent =
  | 'copy'
  | 'saveAs'
  | 'pin'
  | 'longScreenshot'
  | 'withWrap'
  | 'aiExtract'
  | 'aiTranslate'
  | 'aiExplain'
  | 'cancel';

/** Holds the one pending request; the page acts on it and resets it. */
export const useScreenshotEventStore = create<{
  screenshotEvent: ScreenshotEvent | null;
  triggerScreenshotEvent(event: ScreenshotEvent): void;
  resetEvent(): void;
}>((set) => ({
  screenshotEvent: null,
  triggerScreenshotEvent: (screenshotEvent) => set({ screenshotEvent }),
  resetEvent: () => set({ screenshotEvent: null }),
}));

/** Hands each request to the latest `handler` and resets it, while the component is mounted. */
export function useActionRequests(handler: (event: ScreenshotEvent) => void): void {
  const latest = useRef(handler);
  latest.current = handler;

  useEffect(
    () =>
      useScreenshotEventStore.subscribe(({ screenshotEvent, resetEvent }) => {
        if (!screenshotEvent) return;
        resetEvent();
        latest.current(screenshotEvent);
      }),
    [],
  );
}
