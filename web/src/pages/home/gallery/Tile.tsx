import { memo } from 'react';
import { fileUrl } from '@/bridge';
import { IconFont } from '@/ui/IconFont';
import type { GalleryItem } from './galleryItem';
import { openItem } from './itemActions';
import { Thumbnail } from './Thumbnail';
import { TileMenu } from './TileMenu';

const placeholder = (
  <IconFont type="icon-KorvoFilled2" size={36} className="text-[#ddd] dark:opacity-25" />
);

interface Props {
  item: GalleryItem;
  /** In its day, in pixels. */
  top: number;
  left: number;
  /** Among all the items, from 1. */
  position: number;
  count: number;
  /** Near enough to the view to show its picture. */
  pictured: boolean;
}

export const Tile = memo(({ item, top, left, position, count, pictured }: Props) => {
  const url = `${fileUrl(item.thumbnailPath)}?t=${item.version}`;
  const badge = item.fileType === 'gif' ? 'GIF' : item.durationFormat;

  return (
    <li
      data-name={item.fileName}
      aria-posinset={position}
      aria-setsize={count}
      style={{ top, left }}
      className="group absolute h-[88px] w-[114px] overflow-hidden rounded-lg border border-black/10 bg-white dark:border-white/10 dark:bg-white/5"
    >
      {/* The engine ends a wheel scroll when the element it began on goes, as the picture does. */}
      <button
        type="button"
        className="block size-full *:pointer-events-none"
        onClick={() => openItem(item, 'preview')}
      >
        {pictured ? (
          <Thumbnail
            url={url}
            label={`图片 ${new Date(item.date).toLocaleString()}`}
            fallback={placeholder}
          />
        ) : (
          placeholder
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
