import { Button } from 'antd';
import { type ReactNode, useState } from 'react';
import type { PlayOrder } from '@/bridge';
import { IconFont } from '@/ui/IconFont';
import { useExportSettings, useVideoStore } from '../stores';
import { SpeedSlider } from './SpeedSlider';

const PLAY_COUNTS = [1, 2, 3];

const PLAY_ORDERS: [PlayOrder, string][] = [
  ['normal', '正放'],
  ['reverse', '倒放'],
  ['boomerang', '正放后倒放'],
];

const DEFAULT_CAPTION = '默认';

interface ChoiceProps {
  label: string;
  caption?: string;
  chosen: boolean;
  onChoose(): void;
}

function Choice({ label, caption, chosen, onChoose }: ChoiceProps) {
  return (
    <div className={caption ? 'flex-1' : 'flex-auto'}>
      <Button
        block
        color={chosen ? 'primary' : 'default'}
        variant="outlined"
        aria-pressed={chosen}
        className="px-2"
        onClick={onChoose}
      >
        {label}
        {chosen && (
          <IconFont
            type="icon-Check_Tools_Outlined"
            size={12}
            strokeWidth={3}
            className="absolute right-0 bottom-0 rounded-tl rounded-br bg-[#1B77FF] p-px text-white"
          />
        )}
      </Button>
      {caption && <div className="mt-1 text-center text-secondary text-xs">{caption}</div>}
    </div>
  );
}

function Choices({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section>
      <h3 className="mb-2">{title}</h3>
      <div className="flex gap-2">{children}</div>
    </section>
  );
}

export function GifSettings() {
  const { speed, loopCount, isInfiniteLoop, playOrder } = useExportSettings();
  const totalDuration = useVideoStore((video) => video.totalDuration);
  const longestSide = useVideoStore((video) => Math.max(video.width, video.height));
  // Told apart by caption, as the recording's own size may equal one of the others.
  const [chosenCaption, setChosenCaption] = useState(DEFAULT_CAPTION);
  const change = useExportSettings.setState;
  const resolutions = [
    { resolution: String(longestSide), caption: DEFAULT_CAPTION },
    { resolution: '320', caption: '微信表情包' },
    { resolution: '960', caption: '微信分享使用' },
  ];

  return (
    <div className="flex flex-col gap-6 px-4">
      <section>
        <div className="flex items-center gap-2">
          <h3>GIF速度:</h3>
          <span className="flex-1 text-secondary text-xs">
            {`时长 ${totalDuration.toFixed(1)}s → ${(totalDuration / speed).toFixed(1)}s`}
          </span>
          <Button size="small" shape="round" onClick={() => change({ speed: 1 })}>
            重置
          </Button>
        </div>
        <SpeedSlider speed={speed} onChange={(speed) => change({ speed })} />
      </section>
      <Choices title="循环次数">
        <Choice
          label="无限循环"
          chosen={isInfiniteLoop}
          onChoose={() => change({ isInfiniteLoop: true, loopCount: 0 })}
        />
        {PLAY_COUNTS.map((count) => (
          <Choice
            key={count}
            label={`${count}次`}
            chosen={!isInfiniteLoop && count === loopCount}
            onChoose={() => change({ isInfiniteLoop: false, loopCount: count })}
          />
        ))}
      </Choices>
      <Choices title="播放顺序">
        {PLAY_ORDERS.map(([order, label]) => (
          <Choice
            key={order}
            label={label}
            chosen={order === playOrder}
            onChoose={() => change({ playOrder: order })}
          />
        ))}
      </Choices>
      <Choices title="分辨率">
        {resolutions.map(({ resolution, caption }) => (
          <Choice
            key={caption}
            label={resolution}
            caption={caption}
            chosen={caption === chosenCaption}
            onChoose={() => {
              setChosenCaption(caption);
              change({ resolution });
            }}
          />
        ))}
      </Choices>
    </div>
  );
}
