import { expect, test } from 'vitest';
import { type Recording, record, refusalOf, spell } from './combination';

/** Presses the keys one after the other and keeps them down. */
function press(...codes: string[]): string | null {
  const recording = codes.reduce<Recording | null>((earlier, code, index) => {
    const held = (name: string) => codes.slice(0, index + 1).some((down) => down.startsWith(name));
    const [ctrlKey, altKey, shiftKey, metaKey] = ['Control', 'Alt', 'Shift', 'Meta'].map(held);
    return record(earlier, { code, ctrlKey, altKey, shiftKey, metaKey });
  }, null);
  return recording && spell(recording);
}

test.each([
  [['ControlLeft', 'AltLeft', 'KeyA'], 'Ctrl+Alt+A'],
  [['AltRight', 'ControlLeft', 'KeyA'], 'Alt+Ctrl+A'],
  [['MetaLeft', 'ControlLeft', 'Digit1'], 'Ctrl+Digit1'],
  [['ShiftLeft', 'F5'], 'Shift+F5'],
  [['F5'], 'F5'],
  [['ControlLeft'], 'Ctrl+'],
  [['KeyA'], null],
  [['F13'], null],
])('%j records %s', (codes, combination) => {
  expect(press(...codes)).toBe(combination);
});

test.each([
  ['Ctrl+Shift+', '该按键无法使用'],
  ['Ctrl+Numpad1', '该快捷键不支持使用'],
  ['Shift+Ctrl+T', '该快捷键已被使用'],
  ['Ctrl+T', null],
])('%s is refused with %s', (combination, refusal) => {
  const inUse = [{ shortcut: 'Ctrl+Shift+T', type: 'shortcut_extract_text', isGlobal: true }];
  expect(refusalOf(combination, inUse)).toBe(refusal);
});
