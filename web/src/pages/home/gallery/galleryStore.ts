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

async function strandedFiles(): Promise<Map<string, string>> {
  const folderOf = new Map<string, string>();
  for (const folder of (await store.get('former_screenshots_paths')) ?? []) {
    // A folder on an unplugged drive has nothing to show for now.
    for (const { name } of await fs.readDir(folder).catch(() => [])) folderOf.set(name, folder);
  }
  return folderOf;
}

let folderSettled = false;

async function galleryFolders(): Promise<GalleryFolders> {
  if (!folderSettled) await invoke('handle_custom_dir');
  folderSettled = true;
  return {
    data: appInfo().dirs.data,
    custom: (await store.get('custom_screenshots_path')) ?? undefined,
    stranded: await strandedFiles(),
  };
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

let lastChange: Promise<unknown> = Promise.resolve();

/** One change after the other: a slow listing must not undo a save or delete that followed it. */
function inTurn(change: () => Promise<void> | void) {
  lastChange = lastChange.then(change).catch((error) => {
    console.error('读取截图失败:', error);
    setState({ items: [] });
  });
  return lastChange;
}

export const loadGallery = () =>
  inTurn(async () => setState({ items: await listItems(), shown: PAGE_SIZE }));

export function loadNextPage() {
  const { shown } = getState();
  if (shown < galleryItems().length) setState({ shown: shown + PAGE_SIZE });
}

const itemsWithout = (fileName: string) =>
  galleryItems().filter((item) => item.fileName !== fileName);

/** Takes in a file that was just saved, for the first time or again. */
export const addSavedItem = (fileName: string) =>
  inTurn(async () => {
    const saved = galleryItem(fileName, await galleryFolders(), Date.now());
    const items = [saved, ...itemsWithout(fileName)].sort(newestFirst);
    // A save lengthens the loaded pages by what it adds, so that no tile drops out of them. They
    // are names only: the tiles drawn are those in view, and none in a hidden window.
    setState({ items, shown: getState().shown + items.length - galleryItems().length });
  });

export const forgetItem = ({ fileName }: GalleryItem) =>
  inTurn(() => setState({ items: itemsWithout(fileName) }));
