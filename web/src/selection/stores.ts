import { create } from 'zustand';
import { shallow } from 'zustand/shallow';
import { isEmpty, NO_RECT, type Rect, type Size } from './rect';
import { monitorOf, monitorsAmong, type SnapWindow } from './snapping';

interface ScreenState {
  /** The region in page pixels; empty while there is none. */
  bounds: Rect;
  /** False once another panel holds the region. */
  canDraw: boolean;
  /** The region is being drawn, resized or moved, or is still to be drawn. */
  isMove: boolean;
  /** Set while the annotation editor is active. */
  operation: 'leafer' | undefined;
}

interface ScreenActions {
  setBounds(bounds: Rect): void;
  setCanDraw(canDraw: boolean): void;
  setIsMove(isMove: boolean): void;
  setOperation(operation: ScreenState['operation']): void;
  /** Takes a finished region, as if the user had just released it. */
  presetRegion(bounds: Rect): void;
  resetScreenStore(): void;
}

const NO_REGION: ScreenState = {
  bounds: NO_RECT,
  canDraw: true,
  isMove: true,
  operation: undefined,
};

export const useScreenStore = create<ScreenState & ScreenActions>((set) => ({
  ...NO_REGION,
  setBounds: (bounds) => set({ bounds }),
  setCanDraw: (canDraw) => set({ canDraw }),
  setIsMove: (isMove) => set({ isMove }),
  setOperation: (operation) => set({ operation }),
  presetRegion: (bounds) => set({ bounds, isMove: false }),
  resetScreenStore: () => set(NO_REGION),
}));

interface WindowPositionStore {
  defaultWindowPositions: SnapWindow[];
  monitors: Rect[];
  /** The window that a click would select. */
  chooseWindow: SnapWindow | null;
  setDefaultWindowPositions(windows: SnapWindow[]): void;
  /** For a panel that does not snap. */
  setMonitors(monitors: Rect[]): void;
  setChooseWindow(window: SnapWindow | null): void;
}

export const useWindowPositionStore = create<WindowPositionStore>((set) => ({
  defaultWindowPositions: [],
  monitors: [],
  chooseWindow: null,
  setDefaultWindowPositions: (windows) =>
    set({ defaultWindowPositions: windows, monitors: monitorsAmong(windows) }),
  setMonitors: (monitors) => set({ monitors }),
  setChooseWindow: (chooseWindow) =>
    set((state) => (shallow(state.chooseWindow, chooseWindow) ? state : { chooseWindow })),
}));

/** Forgets the region and the highlight, ready for the next capture. */
export function resetRegion(): void {
  useScreenStore.getState().resetScreenStore();
  useWindowPositionStore.getState().setChooseWindow(null);
}

/** The monitor on which to show what goes with this area. */
export function useMonitorOf(area: Rect, page: Size): Rect {
  const monitors = useWindowPositionStore((state) => state.monitors);
  return monitorOf(monitors, area, page);
}

/** The region once the user has let go of it; null while there is none or it is being changed. */
export function useSettledRegion(): Rect | null {
  return useScreenStore(({ bounds, isMove }) => (isMove || isEmpty(bounds) ? null : bounds));
}
