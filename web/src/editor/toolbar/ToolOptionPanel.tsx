import { type ComponentType, Fragment } from 'react';
import { ToolbarDivider, useToolbarRoomAbove, useToolbarRoomBelow } from '@/selection';
import { ToolType } from '../model/tools';
import { ArrowLists } from './ArrowLists';
import { RoomForLists } from './CompactSelect';
import { MarkerNumberField } from './MarkerNumberField';
import {
  EllipseSwitches,
  FontSizePicker,
  HighlightOutlinePicker,
  MosaicBrushPicker,
  MosaicModePicker,
  Palette,
  RectSwitches,
  SizePicker,
} from './pickers';
import { HighlightBlurSlider, HighlightOpacitySlider, MosaicSlider } from './sliders';

const PANELS: Partial<Record<ToolType, ComponentType[]>> = {
  [ToolType.Rect]: [SizePicker, Palette, RectSwitches],
  [ToolType.Ellipse]: [SizePicker, Palette, EllipseSwitches],
  [ToolType.Arrow]: [ArrowLists, SizePicker, Palette],
  [ToolType.Pen]: [SizePicker, Palette],
  [ToolType.Mosaic]: [MosaicModePicker, MosaicBrushPicker, MosaicSlider],
  [ToolType.Text]: [FontSizePicker, Palette],
  [ToolType.HighLight]: [HighlightOutlinePicker, HighlightOpacitySlider, HighlightBlurSlider],
  [ToolType.SerialNumber]: [SizePicker, Palette, MarkerNumberField],
};

/** From the toolbar's top: its own height, and what the panel wants under it. */
const ROOM_NEEDED_BELOW = 44 + 82;
const OFFSET_ABOVE = 48;
const OFFSET_BELOW = 47;
/** From the panel's top to a list that opens under one of its boxes. */
const LIST_OFFSET = 36;

/** The active tool's settings, under the toolbar or over it. */
export function ToolOptionPanel({ tool }: { tool: ToolType }) {
  const roomBelow = useToolbarRoomBelow();
  const isAbove = roomBelow < ROOM_NEEDED_BELOW && useToolbarRoomAbove() >= OFFSET_ABOVE;
  // Over the toolbar, a list that opened downwards would cover the toolbar and what lies under it.
  const roomForLists = isAbove ? 0 : roomBelow - OFFSET_BELOW - LIST_OFFSET;
  const sections = PANELS[tool];
  if (!sections) return null;
  return (
    <RoomForLists.Provider value={roomForLists}>
      <div
        className="screenshots-options absolute left-0 flex h-11 w-max cursor-default items-center gap-4 rounded-lg bg-inherit px-4 [box-shadow:inherit]"
        style={{ top: isAbove ? -OFFSET_ABOVE : OFFSET_BELOW }}
        // A press here does not drag the toolbar, and an arrow key does not nudge the selected shape.
        onPointerDown={(event) => event.stopPropagation()}
        onKeyDown={(event) => event.key.startsWith('Arrow') && event.stopPropagation()}
      >
        {sections.map((Section, index) => (
          <Fragment key={index}>
            {index > 0 && <ToolbarDivider />}
            <Section />
          </Fragment>
        ))}
      </div>
    </RoomForLists.Provider>
  );
}
