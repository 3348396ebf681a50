/** Which edge of an axis a handle holds: the first, none, or the last. */
export type Side = -1 | 0 | 1;

export const HANDLES = {
  top: { x: 0, y: -1, cursor: 'ns-resize' },
  'top-right': { x: 1, y: -1, cursor: 'nesw-resize' },
  right: { x: 1, y: 0, cursor: 'ew-resize' },
  'right-bottom': { x: 1, y: 1, cursor: 'nwse-resize' },
  bottom: { x: 0, y: 1, cursor: 'ns-resize' },
  'bottom-left': { x: -1, y: 1, cursor: 'nesw-resize' },
  left: { x: -1, y: 0, cursor: 'ew-resize' },
  'left-top': { x: -1, y: -1, cursor: 'nwse-resize' },
} as const satisfies Record<string, { x: Side; y: Side; cursor: string }>;

export type Handle = keyof typeof HANDLES;
export type HandleKind = Handle | 'move';

export const HANDLE_NAMES = Object.keys(HANDLES) as Handle[];
