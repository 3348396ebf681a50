import dayjs from 'dayjs';
import { joinPath } from '@/bridge';

/** A saved screenshot or recording. Its thumbnail's name tells everything about it. */
export interface GalleryItem {
  fileName: string;
  /** Milliseconds since 1970; 0 when the name carries no time. */
  date: number;
  fileType: 'png' | 'gif' | 'mp4';
  thumbnailPath: string;
  /** The saved file itself. */
  rootPath: string;
  durationFormat?: string;
  /** Changes when the files may have, to get their new content past the image cache. */
  version: number;
}

export interface GalleryFolders {
  data: string;
  /** The user's gallery folder; without one the files lie among the application's data. */
  custom?: string;
  /** The folder of each file that a failed move left behind, by the file's name. */
  stranded?: Map<string, string>;
}

const DURATION = /_(\d+)s/;

export const parseShotTime = (name: string) =>
  Number(/^(\d{13})(_[^.]+)?\.png$/.exec(name)?.[1] ?? 0);

/** Whether the application gave this name. The source of any other may be a stranger's file. */
export const isOwnName = (name: string) => /^\d{13}(_gif|_\d+s)?\.png$/.test(name);

const formatDuration = (seconds: number) =>
  [Math.floor(seconds / 60), seconds % 60].map((n) => String(n).padStart(2, '0')).join(':');

export function galleryItem(
  fileName: string,
  folders: GalleryFolders,
  version: number,
): GalleryItem {
  const seconds = DURATION.exec(fileName)?.[1];
  const fileType = fileName.includes('_gif') ? 'gif' : seconds ? 'mp4' : 'png';
  const [ownFolder, sourceName] =
    fileType === 'png'
      ? ['Screenshots', fileName]
      : ['ScreenRecordings', `${fileName.split('_')[0]}.${fileType}`];
  const folder =
    folders.stranded?.get(sourceName) || folders.custom || joinPath(folders.data, ownFolder);
  return {
    fileName,
    date: parseShotTime(fileName),
    fileType,
    thumbnailPath: joinPath(folders.data, 'Thumbnails', fileName),
    rootPath: joinPath(folder, sourceName),
    durationFormat: fileType === 'mp4' ? formatDuration(Number(seconds)) : undefined,
    version,
  };
}

export const newestFirst = (a: GalleryItem, b: GalleryItem) => b.date - a.date;

/** The items under the label of their local day, in the order given. */
export function groupByDay(items: GalleryItem[], now: number): Map<string, GalleryItem[]> {
  const today = dayjs(now);
  const labelOf = (day: dayjs.Dayjs) => {
    if (day.isSame(today, 'day')) return '最近';
    return day.isSame(today.subtract(1, 'day'), 'day') ? '昨天' : day.format('YYYY-MM-DD');
  };
  const groups = new Map<string, GalleryItem[]>();
  // Items of one day mostly follow each other: a day is worked out once for all of them.
  let day = { start: 0, end: 0, items: [] as GalleryItem[] };
  for (const item of items) {
    if (item.date < day.start || item.date >= day.end) {
      const start = dayjs(item.date).startOf('day');
      const label = labelOf(start);
      const dayItems = groups.get(label) ?? [];
      groups.set(label, dayItems);
      day = { start: start.valueOf(), end: start.add(1, 'day').valueOf(), items: dayItems };
    }
    day.items.push(item);
  }
  return groups;
}

/** The item before or after the one saved at `path`, going round at both ends. */
export function neighbourOf(items: GalleryItem[], path: string, direction: 'previous' | 'next') {
  const index = items.findIndex((item) => item.rootPath === path);
  return direction === 'next'
    ? items.at((index + 1) % items.length)
    : items.at(Math.max(index, 0) - 1);
}

/** What a retention such as "7d" no longer covers. An item of unknown age never expires. */
export function expiredItems(items: GalleryItem[], retention: string, now: number) {
  const days = Number.parseInt(retention, 10);
  if (Number.isNaN(days)) return [];
  const cutOff = dayjs(now).subtract(days, 'day').valueOf();
  return items.filter(({ date }) => date > 0 && date <= cutOff);
}
