import { cacheAsset, findAsset } from '../assetCache';

export interface Sticker {
  /** Also the name of its file in the cache. */
  name: string;
  url: string;
  smallUrl: string;
  /** The cached file; empty until it is downloaded. */
  path: string;
}

const LARGEST_UPLOAD = 5 * 1024 * 1024;

export async function withCachedPath(record: Partial<Sticker>): Promise<Sticker> {
  const sticker = {
    name: record.name ?? '',
    url: record.url ?? '',
    smallUrl: record.smallUrl ?? '',
  };
  const path = await findAsset('overlays', sticker.name).catch((error) =>
    console.error(`检查贴纸 ${sticker.name} 失败:`, error),
  );
  return { ...sticker, path: path ?? '' };
}

/** Gives the sticker's path in the cache. The store converts it to the format its name says. */
export function downloadSticker({ name, url }: Sticker): Promise<string> {
  return cacheAsset('overlays', name, async () => {
    const extension = name.slice(name.lastIndexOf('.') + 1);
    const response = await fetch(`${url}?x-oss-process=image/format,${extension}`, {
      headers: { Accept: `image/${extension}` },
    });
    if (!response.ok) throw new Error(`Failed to download overlay image: ${response.statusText}`);
    return response.blob();
  }).catch((error) => {
    console.error('Error loading remote overlay:', error);
    throw error instanceof Error
      ? error
      : new Error('Unknown error occurred while loading remote overlay');
  });
}

/** Why a file of the user's cannot be a sticker; null when it can. */
export function uploadRefusal({ type, size }: Pick<File, 'type' | 'size'>): string | null {
  if (!type.startsWith('image/')) return '请上传图片文件';
  if (type === 'image/webp') return '请上传jpg、png、gif文件';
  return size < LARGEST_UPLOAD ? null : '图片大小不能超过5MB';
}
