import { Button, message, Progress } from 'antd';
import { useState } from 'react';
import { dragMoving } from '@/bridge';
import { staticUrl } from '@/services/addresses';
import { IconButton } from '@/ui/IconButton';
import { ThemeProvider } from '@/ui/ThemeProvider';
import background from './background.svg';
import { ReleaseNotes } from './ReleaseNotes';
import { useUpdate } from './useUpdate';

/** A picture of the static host, until it turns out not to exist. */
function useStaticPicture(path: string) {
  const [src, setSrc] = useState(staticUrl(path));
  return src ? { src, onError: () => setSrc(null) } : null;
}

function Artwork() {
  const backdrop = useStaticPicture('/img/bg_update2.png?1');
  const title = useStaticPicture('/img/update_title.png');
  return (
    <div className="pointer-events-none absolute inset-0 -z-10">
      <img alt="" className="w-full" src={background} {...backdrop} />
      <div className="absolute top-4 left-4 font-bold text-[#1257F0] text-base leading-5">
        {title ? <img alt="版本更新" className="h-5 w-[90px]" {...title} /> : '版本更新'}
      </div>
    </div>
  );
}

function UpdateCard() {
  const [messages, messageHolder] = message.useMessage({ top: 84, duration: 6 });
  const { release, isForced, isDownloading, percent, install, skip, close } = useUpdate(
    messages.error,
  );
  return (
    <div className="flex h-full justify-center py-[30px] text-black/[.86]">
      <div
        className="relative isolate flex w-[360px] flex-col items-center overflow-hidden rounded-2xl border border-black/[.12] bg-white px-[23px] pt-[186px] shadow-[0_6px_20px_#00000026]"
        onMouseDown={dragMoving}
      >
        <Artwork />
        {messageHolder}
        <IconButton
          icon="icon-CloseOutlined"
          label="关闭"
          tooltip={null}
          size={24}
          className="!absolute top-[14px] right-4"
          onClick={close}
        />
        <div className="flex h-12 w-full shrink-0 flex-col justify-center text-center font-medium">
          {isDownloading ? (
            <>
              <p className="text-base">正在下载</p>
              <Progress percent={percent} size="small" status="active" />
            </>
          ) : (
            <p className="text-xl">发现新版本 V{release?.version}</p>
          )}
        </div>
        <p className="mt-1 mb-1 w-full font-medium leading-[22px]">更新内容：</p>
        <ReleaseNotes markup={release?.notes ?? ''} />
        <Button
          type="primary"
          shape="round"
          className="!h-10 mt-5 w-40 shrink-0"
          disabled={isDownloading}
          onClick={install}
        >
          立即更新
        </Button>
        {!isDownloading && !isForced && (
          <button
            type="button"
            className="mt-3 text-black/45 text-xs hover:text-black/65"
            onClick={skip}
          >
            跳过该版本
          </button>
        )}
      </div>
    </div>
  );
}

export default function UpdatePage() {
  return (
    <ThemeProvider fixed="light">
      <UpdateCard />
    </ThemeProvider>
  );
}
