import { currentWindow, dragMoving } from '@/bridge';
import { IconButton } from '@/ui/IconButton';
import { SettingsMenu } from './SettingsMenu';

export function TitleBar() {
  return (
    <header
      className="hairline flex h-12 shrink-0 items-center gap-1 border-b px-2.5"
      onMouseDown={dragMoving}
    >
      <SettingsMenu />
      <IconButton
        icon="icon-WindowZoom"
        label="最小化"
        tooltip={null}
        className="ml-auto"
        onClick={currentWindow.minimize}
      />
      <IconButton
        icon="icon-WindowClose"
        label="关闭"
        tooltip={null}
        className="hover:!bg-[#FF4343] hover:!text-white"
        onClick={currentWindow.hide}
      />
    </header>
  );
}
