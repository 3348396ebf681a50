import { type MouseEvent, useEffect, useState } from 'react';
import { type ColorPickerMode, invoke, log, logFailure, type ScreenshotData } from '@/bridge';
import { preloadEditor, ToolType, useToolBarStore } from '@/editor';
import {
  contains,
  isEmpty,
  pageArea,
  pointerPosition,
  RegionChooser,
  toPage,
  useScreenStore,
  useSettledRegion,
} from '@/selection';
import { isActionRunning, runAction } from './actions';
import { ColorPickerTooltip } from './colour/ColorPickerTooltip';
import { EditorLayer } from './EditorLayer';
import { FrozenDesktop } from './FrozenDesktop';
import { OperationBar } from './OperationBar';

/** A capture started for one of these needs no toolbar: the first region goes straight to the AI. */
const SOURCE_ACTIONS = {
  screenshot: null,
  extract_text: 'aiExtract',
  translate: 'aiTranslate',
  explain: 'aiExplain',
} as const;

function refocus(): void {
  // The save dialog must keep the focus.
  if (isActionRunning()) return;
  invoke('activate_screenshot_window_by_cursor').catch(
    logFailure('Failed to activate screenshot window:'),
  );
}

function copyOnDoubleClick(event: MouseEvent): void {
  const { bounds } = useScreenStore.getState();
  if (!isEmpty(bounds) && !contains(bounds, pointerPosition(event))) log.info('double click save');
  if (useToolBarStore.getState().toolBarState !== ToolType.Text) runAction('copy');
}

interface CapturePanelProps {
  capture: ScreenshotData;
  colourMode: ColorPickerMode;
}

export function CapturePanel({ capture, colourMode }: CapturePanelProps) {
  const page = toPage(pageArea(capture), window.devicePixelRatio);
  const region = useSettledRegion();
  const isEditing = useScreenStore((state) => state.operation === 'leafer');
  const [picture, setPicture] = useState<HTMLCanvasElement>();
  const sourceAction = SOURCE_ACTIONS[capture.from];

  useEffect(() => {
    invoke('activate_screenshot_window_by_cursor').catch((error) =>
      log.warn('Failed to activate screenshot window on load:', error),
    );
  }, []);

  useEffect(() => {
    if (!region) return;
    if (sourceAction) runAction(sourceAction);
    else preloadEditor();
  }, [region, sourceAction]);

  return (
    <RegionChooser
      id="screenshots-container"
      page={page}
      locked={isEditing}
      drawn={{ command: 'drawn_screenshot_event', event: 'screenshot_drawn' }}
      onPointerRest={refocus}
      onContextMenu={() => runAction('cancel')}
      onDoubleClick={copyOnDoubleClick}
    >
      <FrozenDesktop capture={capture} onPainted={setPicture} />
      {isEditing && region && <EditorLayer capture={capture} region={region} />}
      {/* Built only once there is a region: it must delay neither the picture nor the drag. */}
      {region && !sourceAction && <OperationBar capture={capture} page={page} />}
      <ColorPickerTooltip picture={picture} page={page} mode={colourMode} />
    </RegionChooser>
  );
}
