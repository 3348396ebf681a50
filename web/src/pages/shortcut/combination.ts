import type { AppShortcut } from '@/bridge';

export type KeyPress = Pick<KeyboardEvent, 'code' | 'ctrlKey' | 'altKey' | 'shiftKey' | 'metaKey'>;

/** The keys pressed so far in a shortcut box. */
export interface Recording {
  /** In the order in which they went down. */
  modifiers: string[];
  /** Empty while only modifiers are down. */
  key: string;
}

// By code, not by name: X11 calls the Alt key "Meta" while Shift is down.
const MODIFIER_KEYS = [
  { code: 'Control', held: 'ctrlKey', name: 'Ctrl' },
  { code: 'Alt', held: 'altKey', name: 'Alt' },
  { code: 'Shift', held: 'shiftKey', name: 'Shift' },
  { code: 'Meta', held: 'metaKey', name: 'Ctrl' },
] as const;

const modifierOf = (code: string) => MODIFIER_KEYS.find((key) => code.startsWith(key.code));
const isFunctionKey = (code: string) => /^F([1-9]|1[0-2])$/.test(code);

/** The recording after one more key; null for a key that makes no shortcut on its own. */
export function record(earlier: Recording | null, press: KeyPress): Recording | null {
  const modifier = modifierOf(press.code);
  const down = modifier ? [modifier] : MODIFIER_KEYS.filter(({ held }) => press[held]);
  if (down.length === 0 && !isFunctionKey(press.code)) return null;
  return {
    modifiers: [...new Set([...(earlier?.modifiers ?? []), ...down.map(({ name }) => name)])],
    key: modifier ? '' : press.code.replace('Key', ''),
  };
}

/** Whether letting go of this key completes a recording. */
export const endsRecording = (code: string) =>
  isFunctionKey(code) || modifierOf(code) !== undefined;

export const spell = ({ modifiers, key }: Recording) => [...modifiers, key].join('+');

export function isSameCombination(a: string, b: string): boolean {
  const normal = (combination: string) => combination.split('+').sort().join('+');
  return normal(a) === normal(b);
}

/** Why a combination cannot be given to a row, whatever other programs hold; null if it can. */
export function refusalOf(combination: string, inUse: AppShortcut[]): string | null {
  if (combination.endsWith('+')) return '该按键无法使用';
  if (combination.includes('Num')) return '该快捷键不支持使用';
  const isTaken = inUse.some(({ shortcut }) => isSameCombination(shortcut, combination));
  return isTaken ? '该快捷键已被使用' : null;
}
