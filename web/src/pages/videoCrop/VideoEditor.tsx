import { Button, Result, Spin } from 'antd';
import { useState } from 'react';
import { currentWindow, dragMoving, log, useAnnounce, useEvent } from '@/bridge';
import { IconButton } from '@/ui/IconButton';
import { Player } from './player/Player';
import { SidePanel } from './SidePanel';
import { useExportSettings, useVideoStore } from './stores';

type Phase = 'loading' | 'ready' | 'failed';

export function VideoEditor() {
  const [phase, setPhase] = useState<Phase>('loading');

  useEvent('video_crop_data', (data) => {
    const { success, outputPath, format, width, height } = data;
    if (!success) return setPhase('failed');
    log.info(`视频裁剪前端收到数据：${JSON.stringify(data)}`);
    useVideoStore.setState({ outputPath, format, width, height });
    useExportSettings.setState({ resolution: String(Math.max(width, height)) });
    setPhase('ready');
  });
  useAnnounce('video_crop_window_loaded');

  return (
    <div className="relative flex h-full flex-col overflow-hidden rounded-xl bg-[#f7f7f7] dark:bg-[#25252B]">
      <header
        className="hairline flex h-12 shrink-0 items-center justify-end border-b px-3"
        onMouseDown={dragMoving}
      >
        <IconButton
          icon="icon-CloseOutlined"
          label="关闭"
          tooltip={null}
          onClick={currentWindow.close}
        />
      </header>
      <main className="flex min-h-0 flex-1 items-center justify-center">
        {phase === 'loading' && <Spin size="large" />}
        {phase === 'failed' && (
          <Result
            status="error"
            title="无法打开视频"
            subTitle="视频文件已损坏或处理失败，详情请查看日志"
            extra={<Button onClick={currentWindow.close}>关闭</Button>}
          />
        )}
        {phase === 'ready' && (
          <>
            <Player />
            <SidePanel />
          </>
        )}
      </main>
      {/* Drawn over the content, so that the border takes none of the player's room. */}
      <div className="pointer-events-none absolute inset-0 rounded-xl border border-black/[.12] dark:border-white/[.12]" />
    </div>
  );
}
