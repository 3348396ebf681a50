import type { PointerEvent } from 'react';
import { HANDLES, type Handle } from './handles';

/** The corners come last, to lie above the edges. */
const GRIPS: [Handle, string][] = [
  ['top', 'inset-x-0 top-0 h-1'],
  ['bottom', 'inset-x-0 bottom-0 h-1'],
  ['left', 'inset-y-0 left-0 w-1'],
  ['right', 'inset-y-0 right-0 w-1'],
  ['left-top', 'top-0 left-0 size-2.5'],
  ['top-right', 'top-0 right-0 size-2.5'],
  ['bottom-left', 'bottom-0 left-0 size-2.5'],
  ['right-bottom', 'right-0 bottom-0 size-2.5'],
];

/** Invisible grips along the edges of the positioned parent, by which a frameless window is resized. */
export function EdgeGrips({ onPress }: { onPress(event: PointerEvent, grip: Handle): void }) {
  return GRIPS.map(([grip, place]) => (
    <div
      key={grip}
      className={`absolute z-[102] ${place}`}
      style={{ cursor: HANDLES[grip].cursor }}
      onPointerDown={(event) => event.button === 0 && onPress(event, grip)}
    />
  ));
}
