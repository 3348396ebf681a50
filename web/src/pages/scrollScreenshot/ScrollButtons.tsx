import { Button } from 'antd';
import { IconButton } from '@/ui/IconButton';
import { IconFont } from '@/ui/IconFont';
import { TOOLBAR_TIP } from '@/ui/toolbarTip';

const ICON_SIZE = 24;

const SCROLL_BUTTONS = {
  start: { text: '开始滚动', icon: 'icon-Play_Tools_Outlined' },
  pause: { text: '停止滚动', icon: 'icon-Pause_Tools_Outlined' },
  resume: { text: '继续滚动', icon: 'icon-Play_Tools_Outlined' },
} as const;

interface ScrollButtonsProps {
  /** What the first button offers. */
  mode: keyof typeof SCROLL_BUTTONS;
  /** For a window too small to hold a tooltip of the page's own. */
  nativeTooltips?: boolean;
  onScroll(): void;
  onDownload(): void;
  onClose(): void;
  onCopy(): void;
}

/** The buttons of the region's toolbar, and of the control bar that takes its place during a run. */
export function ScrollButtons({
  mode,
  nativeTooltips,
  onScroll,
  onDownload,
  onClose,
  onCopy,
}: ScrollButtonsProps) {
  const { text, icon } = SCROLL_BUTTONS[mode];
  const actions = [
    { label: '下载', icon: 'icon-Download_Tools_Outlined', onClick: onDownload },
    { label: '关闭', icon: 'icon-Close_Tools_Outlined', onClick: onClose },
    { label: '保存', icon: 'icon-Check_Tools_Outlined', onClick: onCopy },
  ] as const;

  return (
    <>
      <Button type="text" className="!h-7 !gap-1 !px-1" onClick={onScroll}>
        <IconFont type={icon} size={ICON_SIZE} />
        {text}
      </Button>
      {actions.map((action) => (
        <IconButton
          key={action.label}
          {...action}
          {...(nativeTooltips && { tooltip: null, title: action.label })}
          tooltipClassName={TOOLBAR_TIP}
          size={28}
          iconSize={ICON_SIZE}
        />
      ))}
    </>
  );
}
