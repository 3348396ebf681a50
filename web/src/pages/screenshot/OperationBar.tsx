import type { ScreenshotData, Size } from '@/bridge';
import { ActionButton, DrawingToolButtons, UndoButton } from '@/editor';
import { RegionToolbar, ToolbarDivider } from '@/selection';
import { QrCodeButton } from './QrCodeButton';

export function OperationBar({ capture, page }: { capture: ScreenshotData; page: Size }) {
  return (
    <RegionToolbar page={page} className="gap-2 dark:bg-[#2c2c2c]">
      <DrawingToolButtons colorPicker />
      <ToolbarDivider />
      <ActionButton action="aiExtract" />
      <ActionButton action="aiTranslate" />
      <ActionButton action="aiExplain" />
      <QrCodeButton capture={capture} />
      <ActionButton action="longScreenshot" />
      <ActionButton action="withWrap" />
      <ActionButton action="pin" />
      <ToolbarDivider />
      <UndoButton />
      <ActionButton action="saveAs" />
      <ActionButton action="cancel" />
      <ActionButton action="copy" />
    </RegionToolbar>
  );
}
