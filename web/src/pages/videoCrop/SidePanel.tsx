import { Button, Spin } from 'antd';
import { finishEditing } from './finishEditing';
import { useGifEdit } from './GifEditProvider';
import { GifSettings } from './settings/GifSettings';
import { StickerTab } from './stickers/StickerTab';
import { useExportSettings, useVideoStore } from './stores';
import { TextTab } from './text/TextTab';

const TABS = [
  { key: 'text', label: '添加文字', Panel: TextTab, gifOnly: false },
  { key: 'sticker', label: '添加贴纸', Panel: StickerTab, gifOnly: false },
  { key: 'settings', label: '基础设置', Panel: GifSettings, gifOnly: true },
] as const;

export function SidePanel() {
  const { activeTab, setActiveTab, finishedElements } = useGifEdit();
  const isGif = useVideoStore((video) => video.format === 'gif');
  const hasVideo = useVideoStore((video) => video.totalDuration > 0);
  const loading = useExportSettings((settings) => settings.loading);
  const tabs = TABS.filter(({ gifOnly }) => isGif || !gifOnly);
  const action = { className: 'w-[140px]', disabled: loading || !hasVideo };

  return (
    <aside className="flex h-full w-[354px] shrink-0 flex-col">
      <div className="relative flex min-h-0 flex-1 flex-col">
        <div role="tablist" className="m-4 flex rounded-lg bg-black/5 p-0.5 dark:bg-black/25">
          {tabs.map(({ key, label }) => (
            <button
              key={key}
              type="button"
              role="tab"
              aria-selected={key === activeTab}
              className={`h-8 flex-1 rounded-md outline-none ${
                key === activeTab
                  ? 'bg-white font-semibold text-[#1B77FF] shadow-sm dark:bg-[#303038]'
                  : 'text-black/60 dark:text-white/60'
              }`}
              onClick={() => setActiveTab(key)}
            >
              {label}
            </button>
          ))}
        </div>
        {tabs.map(({ key, Panel }) => (
          <div key={key} role="tabpanel" hidden={key !== activeTab} className="min-h-0 flex-1">
            <Panel />
          </div>
        ))}
        {loading && (
          <div className="absolute inset-0 z-10 flex items-center justify-center bg-[#f7f7f7]/60 dark:bg-[#25252B]/60">
            <Spin size="small" />
          </div>
        )}
      </div>
      <div className="flex justify-end gap-3 p-4">
        <Button {...action} onClick={() => finishEditing('copy', finishedElements)}>
          复制到剪贴板
        </Button>
        <Button
          {...action}
          type="primary"
          onClick={() => finishEditing('export', finishedElements)}
        >
          导出
        </Button>
      </div>
    </aside>
  );
}
