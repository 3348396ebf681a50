import { store } from '@/bridge';
import { ACTIONS, TOOLS } from '../catalog';
import { startEditingWith } from '../edits';
import { ToolType } from '../model/tools';
import { type ScreenshotEvent, useScreenshotEventStore } from '../screenshotEvents';
import { useToolBarStore } from '../stores';
import { isTypingInField, matchShortcut } from './keys';

interface ToolShortcutOptions {
  /** A tool's key also switches the page from selecting to annotating. */
  enableOperationMode?: boolean;
  handleEscape?: boolean;
  includeColorPicker?: boolean;
  includeLongScreenshot?: boolean;
  includePin?: boolean;
  includeWithWrap?: boolean;
}

/** What needs a screen capture, and the option with which a page says that it has one. */
const OPT_IN: Partial<Record<ToolType | ScreenshotEvent, keyof ToolShortcutOptions>> = {
  [ToolType.ColorPicker]: 'includeColorPicker',
  longScreenshot: 'includeLongScreenshot',
  pin: 'includePin',
  withWrap: 'includeWithWrap',
};

const TARGETS = new Map<string | undefined, ToolType | ScreenshotEvent>([
  ...TOOLS.map(([tool, face]) => [face.shortcutType, tool] as const),
  ...Object.entries(ACTIONS).map(
    ([action, face]) => [face.shortcutType, action as ScreenshotEvent] as const,
  ),
]);

/** Chooses the tool or requests the action that the key stands for; answers whether there was one. */
export async function handleToolShortcut(
  event: KeyboardEvent,
  options: ToolShortcutOptions = {},
): Promise<boolean> {
  const { triggerScreenshotEvent } = useScreenshotEventStore.getState();
  if (options.handleEscape && event.code === 'Escape') {
    triggerScreenshotEvent('cancel');
    return true;
  }
  if (isTypingInField(event)) return false;

  const chooseTool = options.enableOperationMode
    ? startEditingWith
    : useToolBarStore.getState().setToolBarState;
  let isConsumed = false;
  for (const { shortcut, type } of (await store.get('appShortcuts')) ?? []) {
    const target = TARGETS.get(type);
    if (target === undefined || !matchShortcut(event, shortcut)) continue;
    const needs = OPT_IN[target];
    if (needs && !options[needs]) continue;
    if (typeof target === 'string') triggerScreenshotEvent(target);
    else chooseTool(target);
    isConsumed = true;
  }
  return isConsumed;
}
