import { useLayoutEffect, useMemo, useRef, useState, type WheelEvent } from 'react';
import { IconFont } from '@/ui/IconFont';
import { usePageHidden } from '@/ui/usePageHidden';
import { type GalleryItem, groupByDay } from './galleryItem';
import { loadNextPage } from './galleryStore';
import { Tile } from './Tile';
import { itemsInView, LOOK_AHEAD_PX, layOut, tilePlace } from './tileLayout';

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
 * The tile that the wheel last turned over. The engine ends a turn of the wheel when the element
 * it began on leaves the page, so that tile stays drawn, even out of view, until a turn begins on
 * another. Only tiles take the pointer; elsewhere a turn begins on what is always there.
 */
function useWheelTarget() {
  const [held, setHeld] = useState<string>();
  const onWheel = ({ target }: WheelEvent<HTMLElement>) => {
    const tile = target instanceof Element ? target.closest<HTMLElement>('li[data-name]') : null;
    if (tile) setHeld(tile.dataset.name);
  };
  return { held, onWheel };
}

/**
 * Draws only the tiles near the view, so that a page costs the same however many are loaded. A
 * hidden window draws none, giving back what their pictures hold; its place stays.
 */
function Tiles({ items, shown }: { items: GalleryItem[]; shown: number }) {
  const { area, view, onScroll } = useView();
  const { held, onWheel } = useWheelTarget();
  const hidden = usePageHidden();
  const layout = useMemo(
    () => layOut(groupByDay(items.slice(0, shown), Date.now()), view.width),
    [items, shown, view.width],
  );
  const { first, end } = hidden ? { first: 0, end: 0 } : itemsInView(layout, view.top, view.height);
  const heldIndex = hidden ? -1 : items.findIndex((item) => item.fileName === held);
  const heldApart = heldIndex < shown && (heldIndex < first || heldIndex >= end);

  return (
    <div
      ref={area}
      className="no-scrollbar h-full overflow-y-auto px-4 pb-4"
      onScroll={onScroll}
      onWheel={onWheel}
    >
      <div className="relative" style={{ height: layout.height }}>
        {layout.days.map((day) => {
          const last = day.first + day.items.length;
          const indices = [];
          for (let index = Math.max(first, day.first); index < Math.min(end, last); index++) {
            indices.push(index);
          }
          if (heldApart && heldIndex >= day.first && heldIndex < last) indices.push(heldIndex);
          return (
            indices.length > 0 && (
              <section
                key={day.label}
                className="pointer-events-none absolute inset-x-0"
                style={{ top: day.top, height: day.height }}
              >
                <h3 className="text-secondary">{day.label}</h3>
                <ul>
                  {indices.map((index) => (
                    <Tile
                      key={items[index].fileName}
                      item={items[index]}
                      {...tilePlace(index - day.first, layout.columns)}
                      position={index + 1}
                      count={items.length}
                    />
                  ))}
                </ul>
              </section>
            )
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
