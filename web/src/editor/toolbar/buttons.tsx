import { useRef } from 'react';
import { ACTIONS, TOOLS } from '../catalog';
import { startEditingWith, undoLastStep } from '../edits';
import { ToolType } from '../model/tools';
import { type ScreenshotEvent, useScreenshotEventStore } from '../screenshotEvents';
import { useCmpStore, useToolBarStore } from '../stores';
import { ToolButton } from './ToolButton';
import { ToolOptionPanel } from './ToolOptionPanel';

export function DrawingToolButtons({ colorPicker = false }: { colorPicker?: boolean }) {
  const active = useToolBarStore((state) => state.toolBarState);
  return TOOLS.filter(([tool]) => colorPicker || tool !== ToolType.ColorPicker).map(
    ([tool, face]) => (
      <ToolButton
        key={tool}
        {...face}
        checked={tool === active}
        option={<ToolOptionPanel tool={tool} />}
        onClick={() => startEditingWith(tool)}
      />
    ),
  );
}

/** A double click on an AI button must not ask, and pay, twice. */
const AI_CLICK_INTERVAL_MS = 500;

export function ActionButton({ action }: { action: ScreenshotEvent }) {
  const lastClick = useRef(Number.NEGATIVE_INFINITY);
  const request = () => {
    const now = performance.now();
    if (action.startsWith('ai') && now - lastClick.current < AI_CLICK_INTERVAL_MS) return;
    lastClick.current = now;
    useScreenshotEventStore.getState().triggerScreenshotEvent(action);
  };
  return <ToolButton {...ACTIONS[action]} onClick={request} />;
}

export function UndoButton() {
  const isEmpty = useCmpStore((drawing) => drawing.history.length === 0);
  return (
    <ToolButton
      title="撤销"
      icon="icon-Undo_Tools_Outlined"
      defaultShortcut="Ctrl+Z"
      disabled={isEmpty}
      onClick={undoLastStep}
    />
  );
}
