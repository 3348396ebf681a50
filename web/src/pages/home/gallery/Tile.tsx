import { memo, type RefObject, useEffect, useRef, useState } from 'react';
import { fileUrl } from '@/bridge';
import { IconFont } from '@/ui/IconFont';
import type { GalleryItem } from './galleryItem';
import { openItem } from './itemActions';
import { TileMenu } from './TileMenu';

/** How far outside the visible area the gallery prepares what is about to scroll in. */
export const LOOK_AHEAD_PX = 100;

function useNearView(element: RefObject<Element>, area: RefObject<Element>) {
  const [near, setNear] = useState(false);
  useEffect(() => {
    const observer = new IntersectionObserver(
      (changes) => setNear(changes[changes.length - 1].isIntersecting),
      { root: area.current, rootMargin: `${LOOK_AHEAD_PX}px` },
    );
    if (element.current) observer.observe(element.current);
    return () => observer.disconnect();
  }, [element, area]);
  return near;
}

interface Props {
  item: GalleryItem;
  scrollArea: RefObject<Element>;
}

export const Tile = memo(({ item, scrollArea }: Props) => {
  const tile = useRef<HTMLLIElement>(null);
  const near = useNearView(tile, scrollArea);
  const [brokenUrl, setBrokenUrl] = useState('');
  const url = `${fileUrl(item.thumbnailPath)}?t=${item.version}`;
  const badge = item.fileType === 'gif' ? 'GIF' : item.durationFormat;

  return (
    <li
      ref={tile}
      data-name={item.fileName}
      className="group relative h-[88px] w-[114px] overflow-hidden rounded-lg border border-black/10 bg-white dark:border-white/10 dark:bg-white/5"
    >
      {/* The engine ends a wheel scroll when the element it began on goes, as the picture does. */}
      <button
        type="button"
        className="block size-full *:pointer-events-none"
        onClick={() => openItem(item, 'preview')}
      >
        {near && url !== brokenUrl ? (
          <img
            src={url}
            alt={`图片 ${new Date(item.date).toLocaleString()}`}
            className="size-full object-cover"
            onError={() => setBrokenUrl(url)}
          />
        ) : (
          <IconFont type="icon-KorvoFilled2" size={36} className="text-[#ddd] dark:opacity-25" />
        )}
      </button>
      {badge && (
        <span className="pointer-events-none absolute top-1 left-1 rounded bg-black/55 px-1 text-[10px] text-white leading-4">
          {badge}
        </span>
      )}
      <TileMenu item={item} />
    </li>
  );
});
