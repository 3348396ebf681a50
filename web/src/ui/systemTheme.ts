import { useSyncExternalStore } from 'react';
import { appInfo, listen, type ThemeName } from '@/bridge';

// The engine's prefers-color-scheme does not follow the desktop, so the shell reports the theme.
let changedTheme: ThemeName | undefined;
const subscribers = new Set<() => void>();

export const systemTheme = (): ThemeName => changedTheme ?? appInfo().theme;

function subscribe(onChange: () => void) {
  subscribers.add(onChange);
  return () => subscribers.delete(onChange);
}

export const useSystemTheme = () => useSyncExternalStore(subscribe, systemTheme);

/** Keeps the `dark` class of the document, and every `useSystemTheme`, up to date. */
export function followSystemTheme() {
  const markDocument = () =>
    document.documentElement.classList.toggle('dark', systemTheme() === 'dark');
  markDocument();
  listen('theme_changed', (theme) => {
    changedTheme = theme;
    markDocument();
    for (const onChange of subscribers) onChange();
  });
}
