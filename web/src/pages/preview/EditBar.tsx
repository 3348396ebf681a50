import { ActionButton, DrawingToolButtons, UndoButton } from '@/editor';
import { FloatingToolbar, ToolbarDivider } from '@/selection';
import { usePreviewImageStore } from './previewStore';

/** The bar keeps clear of the title bar, with room for an option panel between them. */
const HIGHEST_TOP = 96;
const RESTING_HEIGHT = 88;

export function EditBar() {
  // The bar is placed anew when the window is resized.
  const areaSize = usePreviewImageStore((state) => state.areaSize);
  const { innerWidth: width, innerHeight: height } = window;

  return (
    <FloatingToolbar
      className="gap-2 dark:bg-[#2c2c2c]"
      place={(bar) => ({ x: (width - bar.width) / 2, y: height - RESTING_HEIGHT })}
      area={{ x: 0, y: HIGHEST_TOP, width, height: height - HIGHEST_TOP }}
      anchor={areaSize}
    >
      <DrawingToolButtons />
      <ToolbarDivider />
      <ActionButton action="aiExtract" />
      <ActionButton action="aiTranslate" />
      <ActionButton action="aiExplain" />
      <ToolbarDivider />
      <UndoButton />
      <ActionButton action="saveAs" />
      <ActionButton action="cancel" />
      <ActionButton action="copy" />
    </FloatingToolbar>
  );
}
