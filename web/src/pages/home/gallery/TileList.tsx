import { useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { collectGarbage } from '@/ui/collectGarbage';
import { IconFont } from '@/ui/IconFont';
import { usePageHidden } from '@/ui/usePageHidden';
import { type GalleryItem, groupByDay } from './galleryItem';
import { loadNextPage } from './galleryStore';
import { Tile } from './Tile';
import { itemsInView, LOOK_AHEAD_PX, layOut, tilePlace } from './tileLayout';
import { useWheelScroll } from './useWheelScroll';

/** The scrolled area's padding at the left and right. */
const SIDE_PX = 16;

interface View {
  top: number;
  width: number;
  height: number;
}

const viewOf = (area: HTMLElement): View => ({
  top: area.scrollTop,
  width: area.clientWidth - 2 * SIDE_PX,
  height: area.clientHeight,
});

/** Follows the scrolled area's position and size. */
function useView() {
  const area = useRef<HTMLDivElement>(null);
  const [view, setView] = useState<View>({ top: 0, width: 0, height: 0 });
  useLayoutEffect(() => {
    const element = area.current;
    if (!element) return;
    const observer = new ResizeObserver(() => setView(viewOf(element)));
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  const onScroll = () => {
    const element = area.current;
    if (!element) return;
    setView(viewOf(element));
    if (element.scrollHeight - element.scrollTop - element.clientHeight < LOOK_AHEAD_PX) {
      loadNextPage();
    }
  };
  return { area, view, onScroll };
}

/**
 * Draws only the tiles near the view, so that a page costs the same however many are loaded. A
 * hidden window keeps only those in its view: it holds a view's pictures, and shows them again at
 * once in the same place.
 */
function Tiles({ items, shown }: { items: GalleryItem[]; shown: number }) {
  const { area, view, onScroll } = useView();
  useWheelScroll(area);
  const hidden = usePageHidden();
  const layout = useMemo(
    () => layOut(groupByDay(items.slice(0, shown), Date.now()), view.width),
    [items, shown, view.width],
  );
  // Tiles are drawn a view ahead, so that a fast scroll meets them; their pictures only near.
  const near = itemsInView(layout, view.top, view.height);
  const { first, end } = hidden ? near : itemsInView(layout, view.top, view.height, view.height);
  // Once the tiles that a hidden window drops have gone, with what they read.
  useEffect(() => {
    if (hidden) collectGarbage();
  }, [hidden]);

  return (
    <div ref={area} className="no-scrollbar h-full overflow-y-auto px-4 pb-4" onScroll={onScroll}>
      <div className="relative" style={{ height: layout.height }}>
        {layout.days.map((day) => {
          const from = Math.max(first, day.first);
          const to = Math.min(end, day.first + day.items.length);
          if (from >= to) return null;
          return (
            <section
              key={day.label}
              className="absolute inset-x-0"
              style={{ top: day.top, height: day.height }}
            >
              <h3 className="text-secondary">{day.label}</h3>
              <ul>
                {day.items.slice(from - day.first, to - day.first).map((item, index) => (
                  <Tile
                    key={item.fileName}
                    item={item}
                    {...tilePlace(from - day.first + index, layout.columns)}
                    position={from + index + 1}
                    count={items.length}
                    pictured={from + index >= near.first && from + index < near.end}
                  />
                ))}
              </ul>
            </section>
          );
        })}
      </div>
      <p className="text-center text-secondary text-xs">
        {shown < items.length ? '下拉加载更多' : `已加载全部 ${items.length} 张图片`}
      </p>
    </div>
  );
}

export function TileList({ items, shown }: { items: GalleryItem[]; shown: number }) {
  if (items.length === 0) {
    return (
      <div className="flex h-full flex-col items-center justify-center gap-3 pb-10 text-secondary">
        <IconFont type="icon-KorvoFilled2" size={48} className="text-[#ddd] dark:opacity-25" />
        截图保存的图片会展示在这里
      </div>
    );
  }
  return <Tiles items={items} shown={shown} />;
}
