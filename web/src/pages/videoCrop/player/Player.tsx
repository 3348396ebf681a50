import { useShallow } from 'zustand/react/shallow';
import { IconFont } from '@/ui/IconFont';
import { Board } from '../board/Board';
import { useVideoStore } from '../stores';
import { PLAYER_AREA, renderSize } from './renderSize';
import { TrimBar } from './TrimBar';
import { usePlayback } from './usePlayback';
import { useVariant } from './useVariant';

export function Player() {
  const size = useVideoStore(useShallow(renderSize));
  const hasVideo = useVideoStore((video) => video.totalDuration > 0);
  const { source, covers } = useVariant();
  const { videoProps, playing, seek, unplayable } = usePlayback();

  return (
    <section
      className="relative flex shrink-0 items-center justify-center bg-black/[.06] dark:bg-black/30"
      style={PLAYER_AREA}
    >
      <div className="relative isolate" style={size}>
        <video {...videoProps} src={source} preload="auto" className="h-full w-full object-fill" />
        <Board />
      </div>
      {unplayable && (
        <p className="absolute inset-x-0 top-1/2 -translate-y-1/2 text-center text-sm text-black/60 dark:text-white/70">
          这个视频的编码无法在编辑器中播放，请换一个视频
        </p>
      )}
      <div className="absolute bottom-6 left-[43px] flex h-[52px] w-[840px] items-center rounded-xl bg-black/60 pr-2 backdrop-blur">
        <button
          type="button"
          aria-label={playing ? '暂停' : '播放'}
          disabled={!hasVideo}
          className="flex h-full w-[52px] shrink-0 items-center justify-center text-white/90 outline-none hover:text-white"
          onClick={() => useVideoStore.setState({ playing: !playing })}
        >
          <IconFont
            type={playing ? 'icon-Pause_Tools_Outlined' : 'icon-Play_Tools_Outlined'}
            size={20}
            fill="currentColor"
          />
        </button>
        <div className="relative h-9 min-w-0 flex-1">
          <div className="flex gap-[3px] overflow-hidden rounded">
            {covers.map((url) => (
              <img key={url} src={url} alt="" className="h-9 w-16 shrink-0 object-cover" />
            ))}
          </div>
          <TrimBar onSeek={seek} />
        </div>
      </div>
    </section>
  );
}
