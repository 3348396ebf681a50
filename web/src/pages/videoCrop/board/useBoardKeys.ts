import { useRef } from 'react';
import { isTypingInField } from '@/editor/shortcuts/keys';
import { useKeyDown } from '@/ui/useKeyDown';
import { useGifEdit } from '../GifEditProvider';

/** Ctrl+C, Ctrl+V and Backspace act on the selected element, unless a field has the focus. */
export function useBoardKeys() {
  const { activeElementId, addActiveElement, duplicateElement, deleteElement } = useGifEdit();
  const copiedId = useRef<string>();

  useKeyDown((event) => {
    if (isTypingInField(event)) return;
    const letter = event.ctrlKey || event.metaKey ? event.key.toLowerCase() : '';
    if (letter === 'c' && activeElementId) {
      copiedId.current = activeElementId;
    } else if (letter === 'v' && copiedId.current) {
      const pasted = duplicateElement(copiedId.current);
      if (pasted) addActiveElement(pasted);
    } else if (event.key === 'Backspace' && activeElementId) {
      deleteElement(activeElementId);
    }
  });
}
