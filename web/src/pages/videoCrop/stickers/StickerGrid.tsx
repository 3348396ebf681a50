import { message } from 'antd';
import { type ReactNode, type UIEvent, useEffect, useRef } from 'react';
import { fileUrl } from '@/bridge';
import { IconFont } from '@/ui/IconFont';
import { reportFailure } from '@/ui/reportFailure';
import { useGifEdit } from '../GifEditProvider';
import { downloadSticker, type Sticker } from './sticker';
import { GRID, TILE } from './tile';
import { useStickerPages } from './useStickerPages';

const PLACEHOLDERS = [1, 2, 3, 4, 5, 6, 7, 8];
const SCROLL_PAUSE = 100;
const NEAR_THE_END = 100;
// Contained, the grid keeps a wheel that starts turning at its end. Otherwise the engine gives
// that wheel to the window for as long as it turns on, and the page that comes meanwhile would
// not scroll until the user stops and turns it again.
const SCROLLER = 'min-h-0 flex-1 overflow-y-auto overscroll-contain px-4 pt-px';

function StickerTile({ sticker, onCached }: { sticker: Sticker; onCached(path: string): void }) {
  const { handleAddImage } = useGifEdit();
  const { name, url, smallUrl, path } = sticker;

  async function download() {
    const cached = await downloadSticker(sticker);
    onCached(cached);
    return cached;
  }

  async function announce(work: Promise<unknown>, success: string, failure: string) {
    try {
      await work;
      message.success(success);
    } catch (error) {
      reportFailure(failure)(error);
    }
  }

  const add = async () => handleAddImage(await download(), 'sticker');

  return (
    <div className={TILE}>
      <button
        type="button"
        aria-label={name}
        className="absolute inset-0 outline-none"
        onClick={() => announce(add(), '贴纸添加成功', '添加贴纸失败')}
      >
        <img
          src={smallUrl || (path ? fileUrl(path) : url)}
          alt=""
          loading="lazy"
          className="h-full w-full object-cover"
        />
      </button>
      {!path && (
        <button
          type="button"
          aria-label={`下载 ${name}`}
          className="absolute right-1 bottom-1 flex rounded-full bg-black/45 p-1 text-white outline-none"
          onClick={() => announce(download(), '贴纸下载成功', '下载贴纸失败')}
        >
          <IconFont type="icon-Download_Tools_Outlined" size={12} />
        </button>
      )}
    </div>
  );
}

/** The stickers of a category after `children`; more are loaded as the end comes into view. */
export function StickerGrid({ categoryId, children }: { categoryId: number; children: ReactNode }) {
  const { stickers, pageIndex, hasMore, loading, loadMore, markCached } =
    useStickerPages(categoryId);
  const loadingFirst = loading && pageIndex === 0;
  const scrollPause = useRef<number>();
  const latestLoadMore = useRef(loadMore);
  latestLoadMore.current = loadMore;
  useEffect(() => () => clearTimeout(scrollPause.current), []);

  function onScroll({ currentTarget: grid }: UIEvent) {
    clearTimeout(scrollPause.current);
    scrollPause.current = window.setTimeout(() => {
      const remaining = grid.scrollHeight - grid.scrollTop - grid.clientHeight;
      if (remaining < NEAR_THE_END) latestLoadMore.current();
    }, SCROLL_PAUSE);
  }

  return (
    <div className={SCROLLER} onScroll={onScroll}>
      <div className={GRID}>
        {loadingFirst
          ? PLACEHOLDERS.map((key) => <div key={key} className={`${TILE} animate-pulse`} />)
          : children}
        {stickers.map((sticker) => (
          <StickerTile
            key={sticker.url + sticker.name}
            sticker={sticker}
            onCached={(path) => markCached(sticker.name, path)}
          />
        ))}
      </div>
      <p className="h-10 text-center text-secondary text-xs leading-10">
        {loading && !loadingFirst && '正在加载更多...'}
        {!hasMore && stickers.length > 0 && '没有更多贴纸了'}
      </p>
    </div>
  );
}
