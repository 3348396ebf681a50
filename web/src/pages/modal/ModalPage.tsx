import { Button } from 'antd';
import { type ReactNode, useState } from 'react';
import {
  currentWindow,
  invoke,
  logFailure,
  type ModalData,
  type ModalType,
  useAnnounce,
  useEvent,
} from '@/bridge';
import { IconFont } from '@/ui/IconFont';
import { WindowFrame } from '@/ui/WindowFrame';

// In this order: a page whose window has closed can ask for nothing more.
function goRecording() {
  invoke('open_screen_recording_event').catch(logFailure('打开录屏窗口失败:'));
  currentWindow.close();
}

const BODIES: Partial<Record<ModalType, { tile: string; text: string; buttons: ReactNode }>> = {
  RECORDING_INIT: {
    tile: 'bg-black/45',
    text: '录屏组件正在初始化中，请稍候...',
    buttons: (
      <Button type="primary" size="large" block onClick={currentWindow.close}>
        我知道了
      </Button>
    ),
  },
  RECORDING_INIT_COMPLETE: {
    tile: 'bg-[#00B551]',
    text: '录屏组件初始化完成',
    buttons: (
      <>
        <Button size="large" block onClick={currentWindow.close}>
          取消
        </Button>
        <Button type="primary" size="large" block onClick={goRecording}>
          去录制
        </Button>
      </>
    ),
  },
};

export default function ModalPage() {
  const [modal, setModal] = useState<ModalData>();
  useEvent('modal_panel', setModal);
  useAnnounce('page_loaded');

  if (!modal?.title) return null;
  const body = BODIES[modal.modalType];
  return (
    <WindowFrame
      title={modal.title}
      frameClassName="bg-white dark:bg-[#303038]"
      className="flex flex-col p-4"
      closeIcon={{ icon: 'icon-WindowClose', size: 24 }}
    >
      {body && (
        <>
          <div className="flex flex-1 flex-col items-center justify-center gap-3 pb-3 font-medium text-base">
            <div
              className={`grid size-[58px] place-items-center rounded-xl text-white ${body.tile}`}
            >
              <IconFont type="icon-ScreenrecordingOutlined" size={35} />
            </div>
            {body.text}
          </div>
          <div className="flex gap-3">{body.buttons}</div>
        </>
      )}
    </WindowFrame>
  );
}
