import { useEffect, useState } from 'react';
import { fittedFileUrl, type Size } from '@/bridge';

// A picture is asked for larger than it is shown, so that a zoom in small steps loads it again
// only now and then.
const ROOM_TO_GROW = 1.5;

interface Bound {
  url: string;
  size: Size;
}

const within = (size: Size, bound: Size) =>
  size.width <= bound.width && size.height <= bound.height;

/**
 * The address under which to show the picture at `url`, `full` device pixels large, at `shown`
 * device pixels: shrunk by the back end while that is smaller, so that a small file of many
 * pixels costs the page no more than it shows. The address changes only as the picture grows;
 * until the full size is known there is none.
 */
export function useShownPicture(url: string | undefined, full: Size | undefined, shown: Size) {
  const [bound, setBound] = useState<Bound>();
  const current = bound !== undefined && bound.url === url ? bound.size : undefined;
  const needed = { width: Math.ceil(shown.width), height: Math.ceil(shown.height) };
  const isEnough = current !== undefined && within(needed, current);
  // Not laid out yet: a bound of nothing would bring the whole picture.
  const isUnknown = needed.width < 1 || needed.height < 1;

  useEffect(() => {
    if (url === undefined || isEnough || isUnknown) return;
    const size = { width: needed.width * ROOM_TO_GROW, height: needed.height * ROOM_TO_GROW };
    setBound({ url, size });
  }, [url, isEnough, isUnknown, needed.width, needed.height]);

  if (url === undefined || full === undefined || current === undefined) return undefined;
  return within(full, current) ? url : fittedFileUrl(url, current);
}
