import { type AppShortcut, emit, store, useSetting } from '@/bridge';

/** The keys a tool can be given. Q is missing because it copies the colour under the pointer. */
export const TOOL_KEY_CHOICES = [
  ...[...'123456789'].map((label) => ({ value: `Digit${label}`, label })),
  ...[...'ABCDEFGHIJKLMNOPRSTUVWXYZ'].map((label) => ({ value: `Key${label}`, label })),
  { value: 'Space', label: '⎵' },
  { value: 'Enter', label: '↵' },
];

const NO_SHORTCUTS: AppShortcut[] = [];

/** The stored list, following changes made in any window. */
export function useAppShortcuts(): AppShortcut[] {
  return useSetting('appShortcuts', NO_SHORTCUTS)[0];
}

export function withToolShortcut(
  list: AppShortcut[],
  type: string,
  shortcut: string,
): AppShortcut[] {
  const entry = list.find((candidate) => candidate.type === type);
  return entry
    ? list.map((other) => (other === entry ? { ...entry, shortcut } : other))
    : [...list, { shortcut, type, isGlobal: false }];
}

export async function setToolShortcut(type: string, shortcut: string): Promise<void> {
  const list = (await store.get('appShortcuts')) ?? [];
  await store.set('appShortcuts', withToolShortcut(list, type, shortcut));
  await emit('sync_setting');
}
