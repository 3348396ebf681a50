export type KeyPress = Pick<KeyboardEvent, 'code' | 'ctrlKey' | 'metaKey' | 'altKey' | 'shiftKey'>;

/** `stored` is a key code ("KeyT", "T", "Digit1") or a combination ("Ctrl+Shift+A"). */
export function matchShortcut(event: KeyPress, stored: string): boolean {
  if (!stored) return false;
  const held = {
    Ctrl: event.ctrlKey,
    Cmd: event.metaKey,
    Alt: event.altKey,
    Shift: event.shiftKey,
  };
  const modifiers = Object.entries(held).flatMap(([name, isHeld]) => (isHeld ? [name] : []));
  const pressed = [...modifiers, event.code.replace('Key', '')].join('+');
  return stored === pressed || (modifiers.length === 0 && stored === event.code);
}

/** The key goes to a text box, a number field or a list, and so is no shortcut. */
export function isTypingInField({ target }: Pick<Event, 'target'>): boolean {
  return (
    target instanceof HTMLElement &&
    (target.isContentEditable || target.matches('textarea, select, input:not([type=checkbox])'))
  );
}
