import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useScreenStore } from '@/selection/stores';
import { ToolType } from '../model/tools';
import { useScreenshotEventStore } from '../screenshotEvents';
import { resetEditorStores, useToolBarStore } from '../stores';
import { handleToolShortcut } from './handleToolShortcut';
import { matchShortcut } from './keys';

vi.mock('@/bridge', () => ({
  store: {
    get: async () => [
      { shortcut: 'Digit3', type: 'tools_shortcut_arrow' },
      { shortcut: 'KeyR', type: 'tools_shortcut_pin' },
      { shortcut: 'Ctrl+Z', type: 'tools_shortcut_undo' },
    ],
  },
}));
vi.stubGlobal('HTMLElement', class {});

const press = (code: string, held: Partial<KeyboardEvent> = {}) =>
  ({ code, ...held }) as KeyboardEvent;

it.each([
  ['Ctrl+Shift+A', press('KeyA', { ctrlKey: true, shiftKey: true }), true],
  ['Ctrl+Shift+A', press('KeyA', { ctrlKey: true }), false],
  ['Ctrl+Shift+A', press('KeyA', { ctrlKey: true, altKey: true, shiftKey: true }), false],
  ['T', press('KeyT'), true],
  ['KeyT', press('KeyT'), true],
  ['Digit1', press('Digit1', { shiftKey: true }), false],
  ['', press(''), false],
])('matchShortcut: %s against %o is %s', (stored, event, matches) => {
  expect(matchShortcut(event, stored)).toBe(matches);
});

describe('handleToolShortcut', () => {
  const requested = () => useScreenshotEventStore.getState().screenshotEvent;

  beforeEach(() => {
    resetEditorStores();
    useScreenshotEventStore.getState().resetEvent();
  });

  it('chooses a tool, and starts editing only where the page asks for that', async () => {
    expect(await handleToolShortcut(press('Digit3'))).toBe(true);
    expect(useToolBarStore.getState().toolBarState).toBe(ToolType.Arrow);
    expect(useScreenStore.getState().operation).toBeUndefined();
    await handleToolShortcut(press('Digit3'), { enableOperationMode: true });
    expect(useScreenStore.getState().operation).toBe('leafer');
  });

  it('leaves the keys of actions that the page lacks alone', async () => {
    for (const event of [press('KeyR'), press('Escape'), press('KeyZ', { ctrlKey: true })]) {
      expect(await handleToolShortcut(event)).toBe(false);
    }
    expect(requested()).toBeNull();
    await handleToolShortcut(press('KeyR'), { includePin: true });
    expect(requested()).toBe('pin');
    await handleToolShortcut(press('Escape'), { handleEscape: true });
    expect(requested()).toBe('cancel');
  });
});
