import { useCallback, useEffect, useState } from 'react';
import { pageQueryStickers } from '@/services/api';
import { reportFailure } from '@/ui/reportFailure';
import { type Sticker, withCachedPath } from './sticker';

const PAGE_SIZE = 15;

interface Listing {
  stickers: Sticker[];
  /** Of the last page loaded; 0 before the first. */
  pageIndex: number;
  hasMore: boolean;
  loading: boolean;
}

const UNLOADED: Listing = { stickers: [], pageIndex: 0, hasMore: true, loading: true };

/** The stickers of a category, a page at a time. Another category takes another component. */
export function useStickerPages(categoryId: number) {
  const [listing, setListing] = useState(UNLOADED);

  const loadPage = useCallback(
    async (pageIndex: number) => {
      setListing((now) => ({ ...now, loading: true }));
      try {
        const page = await pageQueryStickers({ pageIndex, pageSize: PAGE_SIZE, categoryId });
        const added = await Promise.all((page?.records ?? []).map(withCachedPath));
        const hasMore = pageIndex * PAGE_SIZE < (page?.total ?? 0);
        setListing((now) => ({
          ...now,
          stickers: [...now.stickers, ...added],
          pageIndex,
          hasMore,
        }));
      } catch (error) {
        reportFailure('获取贴纸失败')(error);
      }
      setListing((now) => ({ ...now, loading: false }));
    },
    [categoryId],
  );

  useEffect(() => {
    loadPage(1);
  }, [loadPage]);

  function loadMore() {
    if (listing.hasMore && !listing.loading) loadPage(listing.pageIndex + 1);
  }

  function markCached(name: string, path: string) {
    const mark = (sticker: Sticker) => (sticker.name === name ? { ...sticker, path } : sticker);
    setListing((now) => ({ ...now, stickers: now.stickers.map(mark) }));
  }

  return { ...listing, loadMore, markCached };
}
