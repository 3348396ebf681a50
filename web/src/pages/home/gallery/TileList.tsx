import { type UIEvent, useRef } from 'react';
import { IconFont } from '@/ui/IconFont';
import { type GalleryItem, groupByDay } from './galleryItem';
import { loadNextPage } from './galleryStore';
import { LOOK_AHEAD_PX, Tile } from './Tile';

function loadMoreNearEnd({ currentTarget: area }: UIEvent) {
  if (area.scrollHeight - area.scrollTop - area.clientHeight < LOOK_AHEAD_PX) loadNextPage();
}

export function TileList({ items, shown }: { items: GalleryItem[]; shown: number }) {
  const scrollArea = useRef<HTMLDivElement>(null);
  if (items.length === 0) {
    return (
      <div className="flex h-full flex-col items-center justify-center gap-3 pb-10 text-secondary">
        <IconFont type="icon-KorvoFilled2" size={48} className="text-[#ddd] dark:opacity-25" />
        截图保存的图片会展示在这里
      </div>
    );
  }
  return (
    <div
      ref={scrollArea}
      className="no-scrollbar h-full overflow-y-auto px-4 pb-4"
      onScroll={loadMoreNearEnd}
    >
      {[...groupByDay(items.slice(0, shown), Date.now())].map(([label, dayItems]) => (
        <section key={label} className="mb-4">
          <h3 className="mb-2 text-secondary">{label}</h3>
          <ul className="flex flex-wrap gap-2 pl-1">
            {dayItems.map((item) => (
              <Tile key={item.fileName} item={item} scrollArea={scrollArea} />
            ))}
          </ul>
        </section>
      ))}
      <p className="text-center text-secondary text-xs">
        {shown < items.length ? '下拉加载更多' : `已加载全部 ${items.length} 张图片`}
      </p>
    </div>
  );
}
