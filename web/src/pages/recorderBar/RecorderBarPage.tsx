import { Button } from 'antd';
import { dragMoving, useAnnounce, useEvent } from '@/bridge';
import { ToolbarDivider } from '@/selection';
import { trackEvent } from '@/services/usage';
import { IconButton } from '@/ui/IconButton';
import { IconFont } from '@/ui/IconFont';
import { start, stop, timeText, togglePause, useRecorderBarStore } from './barStore';

export default function RecorderBarPage() {
  const { duration, maxDuration, format, isPause, isBusy } = useRecorderBarStore();
  useEvent('start_screen_recording_event', start);
  useAnnounce('recorder_bar_panel_loaded');

  const end = () => {
    if (isBusy) return;
    trackEvent({ event_name: 'screen_recording', content: { from: format } });
    stop();
  };

  return (
    <div
      role="toolbar"
      className="hairline flex h-11 w-64 items-center justify-between gap-1 rounded-lg border bg-[#f7f7f7] px-3 dark:bg-[#2c2c2c]"
      onMouseDown={dragMoving}
    >
      <div role="timer" className="pointer-events-none w-[84px] shrink-0 tabular-nums">
        {timeText(duration)}
        <span className="text-secondary">/{timeText(maxDuration)}</span>
      </div>
      <ToolbarDivider />
      <IconButton
        icon={isPause ? 'icon-Play_Tools_Outlined' : 'icon-Pause_Tools_Outlined'}
        label={isPause ? '继续' : '暂停'}
        tooltip={null}
        size={28}
        iconSize={20}
        tabIndex={-1}
        style={{ cursor: isBusy ? 'not-allowed' : undefined }}
        onClick={togglePause}
      />
      <Button
        type="primary"
        danger
        className="h-7 gap-1 rounded-lg px-2"
        icon={<IconFont type="icon-ScreenrecordingOutlined" size={18} className="!block" />}
        disabled={duration === 0}
        tabIndex={-1}
        onMouseDown={(event) => event.preventDefault()}
        onClick={end}
      >
        结束录制
      </Button>
    </div>
  );
}
