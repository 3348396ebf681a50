import type { Cmp } from './shapes';

export enum HistoryType {
  Add = 'add',
  Remove = 'remove',
  Resize = 'resize',
  Move = 'move',
  Change = 'Change',
}

export type EditType = HistoryType.Resize | HistoryType.Move | HistoryType.Change;

interface HistoryEntry {
  type: HistoryType;
  /** The shape before the step; for an added shape, the shape itself. */
  oldCmp: Cmp;
  /** Its place in the stacking order then, so that an undone delete puts it back there. */
  index: number;
}

/** Everything that was drawn and how it came about. The canvas only mirrors `cmps`. */
export interface Drawing {
  /** Bottom to top. */
  cmps: readonly Cmp[];
  history: readonly HistoryEntry[];
}

export const EMPTY_DRAWING: Drawing = { cmps: [], history: [] };

export function findCmp({ cmps }: Drawing, id: string | null): Cmp | undefined {
  return cmps.find((cmp) => cmp.id === id);
}

export function addCmp({ cmps, history }: Drawing, cmp: Cmp): Drawing {
  return {
    cmps: [...cmps, cmp],
    history: [...history, { type: HistoryType.Add, oldCmp: cmp, index: cmps.length }],
  };
}

export function removeCmp(drawing: Drawing, id: string): Drawing {
  const entry = entryFor(drawing, HistoryType.Remove, id);
  return entry
    ? { cmps: without(drawing.cmps, id), history: [...drawing.history, entry] }
    : drawing;
}

/** Replaces the shape with the same id as one undo step. An edit that changes nothing is no step. */
export function editCmp(drawing: Drawing, type: EditType, cmp: Cmp): Drawing {
  const entry = entryFor(drawing, type, cmp.id);
  if (!entry || JSON.stringify(entry.oldCmp) === JSON.stringify(cmp)) return drawing;
  return { cmps: replaced(drawing.cmps, cmp), history: [...drawing.history, entry] };
}

/**
 * A change that is no undo step of its own, such as typing. It is made to the shape's past
 * as well, or undoing an earlier move would take it back unasked.
 */
export function reviseCmp(
  { cmps, history }: Drawing,
  id: string,
  revise: (cmp: Cmp) => Cmp,
): Drawing {
  return {
    cmps: cmps.map((cmp) => (cmp.id === id ? revise(cmp) : cmp)),
    history: history.map((entry) =>
      entry.oldCmp.id === id ? { ...entry, oldCmp: revise(entry.oldCmp) } : entry,
    ),
  };
}

export function undo(drawing: Drawing): Drawing {
  const entry = drawing.history.at(-1);
  return entry
    ? { cmps: before(drawing.cmps, entry), history: drawing.history.slice(0, -1) }
    : drawing;
}

function before(cmps: readonly Cmp[], { type, oldCmp, index }: HistoryEntry): Cmp[] {
  if (type === HistoryType.Add) return without(cmps, oldCmp.id);
  if (type === HistoryType.Remove) return [...cmps.slice(0, index), oldCmp, ...cmps.slice(index)];
  return replaced(cmps, oldCmp);
}

function entryFor(drawing: Drawing, type: HistoryType, id: string): HistoryEntry | undefined {
  const oldCmp = findCmp(drawing, id);
  return oldCmp && { type, oldCmp, index: drawing.cmps.indexOf(oldCmp) };
}

function without(cmps: readonly Cmp[], id: string): Cmp[] {
  return cmps.filter((cmp) => cmp.id !== id);
}

function replaced(cmps: readonly Cmp[], next: Cmp): Cmp[] {
  return cmps.map((cmp) => (cmp.id === next.id ? next : cmp));
}
