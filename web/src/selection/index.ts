export { useDrag } from './drag';
export { EdgeGrips } from './EdgeGrips';
export {
  FloatingToolbar,
  RegionToolbar,
  ToolbarDivider,
  useToolbarRoomAbove,
  useToolbarRoomBelow,
} from './FloatingToolbar';
export { HANDLES, type Handle } from './handles';
export { type CloseFlag, hidePanel } from './hidePanel';
export { RegionChooser } from './RegionChooser';
export * from './rect';
export type { RegionRules } from './region';
export { snapWindows } from './snapping';
export {
  resetRegion,
  useMonitorOf,
  useScreenStore,
  useSettledRegion,
  useWindowPositionStore,
} from './stores';
export { useElementSize } from './useElementSize';
