import { Badge, Dropdown, type MenuProps } from 'antd';
import { type ReactNode, useEffect, useState } from 'react';
import { useAnnounce, useEvent, useSetting } from '@/bridge';
import { IconButton } from '@/ui/IconButton';
import { IconFont } from '@/ui/IconFont';
import { startScreenRecording, startScreenshot } from './startCapture';
import { useCaptureShortcuts } from './useCaptureShortcuts';

const ASSUME_READY_MS = 5000;

function useCapturePageReady() {
  const [ready, setReady] = useState(false);
  useEvent('screenshot_frontend_loaded', () => setReady(true));
  // A panel that was ready before this page answers by saying so again.
  useAnnounce('home_loaded');
  useEffect(() => {
    const timer = setTimeout(() => setReady(true), ASSUME_READY_MS);
    return () => clearTimeout(timer);
  }, []);
  return ready;
}

const withShortcut = (text: ReactNode, shortcut: string) => (
  <span className="flex items-center justify-between gap-3">
    {text}
    <span className="text-secondary text-xs">{shortcut}</span>
  </span>
);

/** The floating button: a click takes a screenshot, hovering also offers a recording. */
export function CaptureButton() {
  const ready = useCapturePageReady();
  const shortcuts = useCaptureShortcuts();
  const [hasRecorded, setHasRecorded] = useSetting('used_screen_recording', false);

  const items: MenuProps['items'] = [
    {
      key: 'recording',
      icon: <IconFont type="icon-ScreenrecordingOutlined" size={16} />,
      label: withShortcut(
        <Badge dot={!hasRecorded} offset={[4, 0]}>
          录屏
        </Badge>,
        shortcuts.recording,
      ),
      onClick: () => {
        setHasRecorded(true);
        startScreenRecording();
      },
    },
    {
      key: 'screenshot',
      icon: <IconFont type="icon-ScissorOutlined" size={16} />,
      label: withShortcut('截图', shortcuts.screenshot),
      onClick: startScreenshot,
    },
  ];

  return (
    <Dropdown
      menu={{ items, style: { minWidth: 164 } }}
      trigger={['hover', 'click']}
      placement="topRight"
      disabled={!ready}
    >
      <div className="fixed right-4 bottom-20 z-10">
        <Badge dot={!hasRecorded} offset={[-5, 5]}>
          <IconButton
            type="primary"
            shape="circle"
            icon="icon-ScissorOutlined"
            label="截图"
            tooltip={null}
            size={40}
            iconSize={24}
            className="shadow-lg disabled:!border-none disabled:!bg-[#8dbbff] disabled:!text-white"
            disabled={!ready}
            onClick={startScreenshot}
          />
        </Badge>
      </div>
    </Dropdown>
  );
}
