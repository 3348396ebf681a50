import { create } from 'zustand';
import { appInfo, dataPath, fs, invoke, store } from '@/bridge';
import { type GalleryFolders, type GalleryItem, galleryItem, newestFirst } from './galleryItem';

const PAGE_SIZE = 20;

interface GalleryState {
  /** Every item, newest first; null until the first listing. */
  items: GalleryItem[] | null;
  /** How many of them have tiles. A count, so that no save or delete can shift a page. */
  shown: number;
  migrating: boolean;
}

export const useGalleryStore = create<GalleryState>(() => ({
  items: null,
  shown: PAGE_SIZE,
  migrating: false,
}));

const { getState, setState } = useGalleryStore;

export const galleryItems = () => getState().items ?? [];

let folderSettled = false;

async function galleryFolders(): Promise<GalleryFolders> {
  if (!folderSettled) await invoke('handle_custom_dir');
  folderSettled = true;
  return { data: appInfo().dirs.data, custom: await store.get('custom_screenshots_path') };
}

/** Reads every item from the disk, where the thumbnails are the only index. */
export async function listItems(): Promise<GalleryItem[]> {
  const folders = await galleryFolders();
  const thumbnails = dataPath('Thumbnails');
  const entries = (await fs.exists(thumbnails)) ? await fs.readDir(thumbnails) : [];
  const version = Date.now();
  // A hidden file is a thumbnail that is still being written.
  return entries
    .filter(({ name, isFile }) => isFile && !name.startsWith('.'))
    .map(({ name }) => galleryItem(name, folders, version))
    .sort(newestFirst);
}

export async function loadGallery() {
  const items = await listItems().catch((error) => {
    console.error('读取截图失败:', error);
    return [];
  });
  setState({ items, shown: PAGE_SIZE });
}

export function loadNextPage() {
  const { shown } = getState();
  if (shown < galleryItems().length) setState({ shown: shown + PAGE_SIZE });
}

/** Takes in a file that was just saved, for the first time or again. */
export async function addSavedItem(fileName: string) {
  const saved = galleryItem(fileName, await galleryFolders(), Date.now());
  const others = galleryItems().filter((item) => item.fileName !== fileName);
  const isNew = others.length === galleryItems().length;
  setState({
    items: [saved, ...others].sort(newestFirst),
    shown: getState().shown + Number(isNew),
  });
}

export function forgetItem({ fileName }: GalleryItem) {
  setState({ items: galleryItems().filter((item) => item.fileName !== fileName) });
}
