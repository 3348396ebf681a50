import { Button } from 'antd';
import { useState } from 'react';
import {
  currentWindow,
  dragMoving,
  fileUrl,
  invoke,
  log,
  logFailure,
  type MobileWrapPath,
  useAnnounce,
  useEvent,
} from '@/bridge';
import { useEscape } from '@/ui/useEscape';

/** A phone or tablet with a see-through screen, which the user lays over what it should show. */
export default function MobileWrapPage() {
  const [frame, setFrame] = useState<MobileWrapPath | null>(null);
  const [shooting, setShooting] = useState(false);
  const { label } = currentWindow;

  useEvent('mobile_wrap_path', (payload) => {
    if (!payload) return;
    log.info('mobile_wrap_path received');
    setFrame(payload);
  });
  useAnnounce('page_loaded');
  useEscape(() => invoke('close_panel', { label }));

  if (!frame) return null;

  // The back end closes the window, and captures what lies beneath once the screen shows it. The
  // window is still here after a refusal, to be moved and tried again.
  const shoot = () => {
    setShooting(true);
    invoke('mobile_wrap_screenshot_event', { wrapName: frame.wrapName, label })
      .catch(logFailure('手机带壳截图失败:'))
      .finally(() => setShooting(false));
  };

  return (
    <div className="relative flex h-full items-center justify-center overflow-hidden">
      <img
        src={fileUrl(frame.wrapPath)}
        alt=""
        draggable={false}
        className="absolute inset-0 h-full w-full cursor-move"
        onMouseDown={dragMoving}
      />
      {!shooting && (
        <Button
          type="primary"
          tabIndex={-1}
          className="!outline-none"
          onMouseDown={(event) => event.preventDefault()}
          onClick={shoot}
        >
          截图
        </Button>
      )}
    </div>
  );
}
