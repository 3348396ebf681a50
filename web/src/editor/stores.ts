import { create } from 'zustand';
import type { EditorCanvas } from './canvas/EditorCanvas';
import { type Drawing, EMPTY_DRAWING, findCmp } from './model/drawing';
import { DEFAULT_SETTINGS, type ToolSettings } from './model/settings';
import type { Cmp } from './model/shapes';
import { ToolType } from './model/tools';

export const useToolBarStore = create<{
  toolBarState: ToolType;
  setToolBarState(tool: ToolType): void;
}>((set) => ({
  toolBarState: ToolType.Select,
  setToolBarState: (toolBarState) => set({ toolBarState }),
}));

/** Outlives the editor, so that the next capture starts with the same colour and size. */
export const useToolSettingStore = create<ToolSettings>(() => DEFAULT_SETTINGS);

export const useCmpStore = create<Drawing>(() => EMPTY_DRAWING);

interface EditorAppState {
  /** The live canvas; null while no editor is mounted. */
  app: EditorCanvas | null;
  /** The shape under the pointer, until the release adds it to the drawing. */
  genCmp: Cmp | null;
  selectedId: string | null;
  /** The marker whose circle, rather than its label, is selected. */
  currentSerialId: string | null;
}

const NO_EDITOR: EditorAppState = {
  app: null,
  genCmp: null,
  selectedId: null,
  currentSerialId: null,
};

export const useEditorAppStore = create<
  EditorAppState & {
    setApp(app: EditorCanvas | null): void;
    setGenCmp(genCmp: Cmp | null): void;
  }
>((set) => ({
  ...NO_EDITOR,
  setApp: (app) => set({ app }),
  setGenCmp: (genCmp) => set({ genCmp }),
}));

export function selectedCmp(): Cmp | undefined {
  return findCmp(useCmpStore.getState(), useEditorAppStore.getState().selectedId);
}

export function hasEditorSelection(): boolean {
  return useEditorAppStore.getState().selectedId !== null;
}

export function resetEditorStores(): void {
  useEditorAppStore.setState(NO_EDITOR);
  useCmpStore.setState(EMPTY_DRAWING);
  useToolSettingStore.setState({ serialNumber: DEFAULT_SETTINGS.serialNumber });
  useToolBarStore.getState().setToolBarState(ToolType.Select);
}
