import { type RefObject, useEffect, useState } from 'react';
import {
  type DialogData,
  dragMoving,
  liftOntoMonitor,
  setWindowResize,
  useAnnounce,
  useEvent,
} from '@/bridge';
import { IconButton } from '@/ui/IconButton';
import { IconFont } from '@/ui/IconFont';
import { botCodeMap, isAiAction } from './bots';
import { Chat } from './Chat';
import { closeDialog } from './closeDialog';
import { getStoreTranslateTarget } from './LanguageRow';
import { Qrcode } from './Qrcode';
import { useFollowScroll } from './useFollowScroll';

const WIDTH = 420;
const CONTENT_HEIGHT = { minHeight: 159, maxHeight: 518 };
/** The header, and the space above and below the content. */
const FRAME_HEIGHT = 81;

function useWindowFitted(content: RefObject<HTMLElement>) {
  useEffect(() => {
    if (!content.current) return;
    const observer = new ResizeObserver(([{ contentRect }]) => {
      const height = Math.ceil(contentRect.height) + FRAME_HEIGHT;
      setWindowResize(WIDTH, height).then(() => liftOntoMonitor(height));
    });
    observer.observe(content.current);
    return () => observer.disconnect();
  }, [content]);
}

export function DialogPage() {
  const [data, setData] = useState<DialogData & { language: string }>();
  const { area, moreBelow, follow } = useFollowScroll();
  useWindowFitted(area);
  useEvent('dialog_data', async (payload) =>
    setData({ ...payload, language: await getStoreTranslateTarget() }),
  );
  useAnnounce('ai_dialog_window_loaded');

  const action = data?.actionType ?? '';
  return (
    <div className="windows-bg relative h-full overflow-hidden">
      <header
        className="hairline flex h-12 items-center gap-2 border-b pr-3 pl-4 font-medium"
        onMouseDown={dragMoving}
      >
        <IconFont
          type="icon-KorvoFilled2"
          size={20}
          className="pointer-events-none text-[#1B77FF]"
        />
        {isAiAction(action) ? botCodeMap[action].title : action === 'qrcode' && '二维码识别'}
        <IconButton
          icon="icon-CloseOutlined"
          label="关闭"
          tooltip={null}
          size={24}
          className="ml-auto"
          onClick={closeDialog}
        />
      </header>
      <div ref={area} className="no-scrollbar mt-4 overflow-y-auto px-4" style={CONTENT_HEIGHT}>
        <div>
          {data && action === 'qrcode' && <Qrcode codes={JSON.parse(data.qrcodeList)} />}
          {data && isAiAction(action) && (
            <Chat
              key={action + data.base64Data}
              action={action}
              image={data.base64Data}
              initialLanguage={data.language}
              onStart={follow}
            />
          )}
        </div>
      </div>
      {moreBelow && (
        <IconButton
          icon="icon-DownOutlined"
          label="滚动到底部"
          tooltip={null}
          type="default"
          shape="circle"
          className="!absolute -ml-4 bottom-5 left-1/2 shadow-md"
          onClick={follow}
        />
      )}
    </div>
  );
}
