import { useScreenStore } from '@/selection/stores';
import { addCmp, editCmp, HistoryType, removeCmp, reviseCmp, undo } from './model/drawing';
import { toMarkerNumber } from './model/marker';
import { restyled } from './model/restyle';
import type { ToolSettings } from './model/settings';
import { type Cmp, CmpType } from './model/shapes';
import type { ToolType } from './model/tools';
import {
  selectedCmp,
  useCmpStore,
  useEditorAppStore,
  useToolBarStore,
  useToolSettingStore,
} from './stores';

// What the user can do to the drawing, whether by button, key or pointer.

export function startEditingWith(tool: ToolType): void {
  useScreenStore.getState().setOperation('leafer');
  useToolBarStore.getState().setToolBarState(tool);
}

export function addShape(cmp: Cmp): void {
  useCmpStore.setState((drawing) => addCmp(drawing, cmp));
  countMarker(cmp);
}

export function deleteSelectedShape(): void {
  const cmp = selectedCmp();
  if (cmp) useCmpStore.setState((drawing) => removeCmp(drawing, cmp.id));
}

export function undoLastStep(): void {
  const last = useCmpStore.getState().history.at(-1);
  useCmpStore.setState(undo);
  if (last?.type === HistoryType.Remove) countMarker(last.oldCmp);
}

/** Every marker that appears, new or brought back, uses up a number. */
function countMarker(cmp: Cmp): void {
  if (cmp.type !== CmpType.SerialNumber) return;
  useToolSettingStore.setState(({ serialNumber }) => ({ serialNumber: serialNumber + 1 }));
}

/** Sets the style of the next shapes, and of the selected one. */
export function changeSettings(change: Partial<ToolSettings>): void {
  useToolSettingStore.setState(change);
  const cmp = selectedCmp();
  if (!cmp) return;
  const restyle = (shape: Cmp) => restyled(shape, change, useToolSettingStore.getState());
  // Undo must never weaken a redaction that the user has strengthened, so that is no step.
  useCmpStore.setState((drawing) =>
    cmp.type === CmpType.Mosaic
      ? reviseCmp(drawing, cmp.id, restyle)
      : editCmp(drawing, HistoryType.Change, restyle(cmp)),
  );
}

export function setShapeText(id: string, text: string): void {
  useCmpStore.setState((drawing) => reviseCmp(drawing, id, (cmp) => ({ ...cmp, text })));
}

/** Renumbers the marker whose circle is selected, or else sets the next number. */
export function enterMarkerNumber(input: number | null): void {
  const number = toMarkerNumber(input);
  const { currentSerialId } = useEditorAppStore.getState();
  if (currentSerialId === null) {
    useToolSettingStore.setState({ serialNumber: number });
    return;
  }
  useCmpStore.setState((drawing) =>
    reviseCmp(drawing, currentSerialId, (cmp) => ({ ...cmp, number })),
  );
  if (number > useToolSettingStore.getState().serialNumber)
    useToolSettingStore.setState({ serialNumber: number + 1 });
}
