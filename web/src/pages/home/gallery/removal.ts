import { message } from 'antd';
import { dirName, fs, invoke, logFailure, showToast, store } from '@/bridge';
import { ensureAppFolders, refreshScreenshots } from '../appFolders';
import { expiredItems, type GalleryItem, isOwnName } from './galleryItem';
import { listItems, loadGallery } from './galleryStore';

const removeFile = (filePath: string) => invoke('safe_remove_file', { filePath });

/** Deletes the saved file and only then its thumbnail, so that no file drops out of the gallery. */
export async function removeItem({ rootPath, thumbnailPath }: GalleryItem) {
  // On an unplugged drive the file only seems to be gone already.
  if (!(await fs.exists(dirName(rootPath)))) throw new Error(`文件夹不存在: ${dirName(rootPath)}`);
  await removeFile(rootPath);
  await removeFile(thumbnailPath);
}

/** Goes on after a failure; answers whether there was none. */
async function removeAll(items: GalleryItem[]): Promise<boolean> {
  let allRemoved = true;
  for (const item of items) {
    try {
      await (isOwnName(item.fileName) ? removeItem(item) : removeFile(item.thumbnailPath));
    } catch (error) {
      console.error('删除图片失败:', item.fileName, error);
      allRemoved = false;
    }
  }
  return allRemoved;
}

/** The back end refreshes only after the moves before it, so none of these files is on its way. */
const itemsAtRest = () => refreshScreenshots().then(listItems);

export async function applyRetention(retention: string) {
  if (retention === 'permanent') return;
  const expired = expiredItems(await itemsAtRest(), retention, Date.now());
  if (!(await removeAll(expired))) message.error('部分过期图片删除失败');
  await loadGallery();
}

export async function applyStoredRetention() {
  await applyRetention((await store.get('save_time')) || 'permanent');
}

export async function clearPics() {
  const cleared = await itemsAtRest().then(removeAll, logFailure('图片清除失败'));
  await (cleared ? showToast('success', '清除成功') : showToast('error', '清除失败'));
  await loadGallery();
  await ensureAppFolders();
}
