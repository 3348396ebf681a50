import { handleToolShortcut, hasEditorSelection, isTypingInField } from '@/editor';
import { isEmpty, useScreenStore } from '@/selection';
import { useKeyDown } from '@/ui/useKeyDown';
import { runAction } from './actions';

const TOOL_SHORTCUTS = {
  enableOperationMode: true,
  includeColorPicker: true,
  includeLongScreenshot: true,
  includePin: true,
  includeWithWrap: true,
};

function isCopyKey({ code, ctrlKey, metaKey, altKey, shiftKey }: KeyboardEvent): boolean {
  return code === 'KeyC' && (ctrlKey || metaKey) && !altKey && !shiftKey;
}

export function useScreenshotKeys(): void {
  useKeyDown((event) => {
    // Escape gives up the capture from anywhere, a text box and a number field included; only an
    // input method's composition keeps it.
    if (event.code === 'Escape') {
      if (!event.isComposing) runAction('cancel');
      return;
    }
    if (isTypingInField(event)) return;
    const { bounds, isMove } = useScreenStore.getState();

    if (isMove || isEmpty(bounds)) return;
    else if (isCopyKey(event)) runAction('copy');
    else if (!hasEditorSelection()) handleToolShortcut(event, TOOL_SHORTCUTS);
  });
}
