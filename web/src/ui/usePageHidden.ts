import { useSyncExternalStore } from 'react';

function onVisibilityChange(notify: () => void) {
  document.addEventListener('visibilitychange', notify);
  return () => document.removeEventListener('visibilitychange', notify);
}

/** Whether the page's window is off the screen, where what it draws costs for nothing. */
export const usePageHidden = () => useSyncExternalStore(onVisibilityChange, () => document.hidden);
