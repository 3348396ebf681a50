import { message } from 'antd';
import { appInfo, baseName, dirName, fs, invoke, logFailure, showToast, store } from '@/bridge';
import { ensureAppFolders, refreshScreenshots } from '../appFolders';
import { expiredItems, type GalleryItem, isOwnName } from './galleryItem';
import { listItems, loadGallery } from './galleryStore';

const removeFile = (filePath: string) => invoke('safe_remove_file', { filePath });

async function removeSource({ rootPath }: GalleryItem) {
  // On an unplugged drive the file only seems to be gone already.
  if (!(await fs.exists(dirName(rootPath)))) throw new Error(`文件夹不存在: ${dirName(rootPath)}`);
  await removeFile(rootPath);
}

/** Deletes the saved file and only then its thumbnail, so that no file drops out of the gallery. */
export async function removeItem(item: GalleryItem) {
  await removeSource(item);
  await removeFile(item.thumbnailPath);
}

/** What the log says when the saved file or the thumbnail of an item stays. */
type FailureTexts = (item: GalleryItem) => { source: string; thumbnail: string };

const RETENTION_FAILURES: FailureTexts = () => ({
  source: '删除图片失败:',
  thumbnail: '当前图片没有缩略图或删除失败:',
});

const CLEARING_FAILURES: FailureTexts = ({ rootPath, fileName }) => ({
  source: rootPath.startsWith(`${appInfo().dirs.data}/`)
    ? `删除本地原图失败: ${baseName(rootPath)}`
    : `删除自定义路径原图失败: ${baseName(rootPath)}`,
  thumbnail: `删除缩略图失败: ${fileName}`,
});

/** Goes on after a failure; answers whether there was none. */
async function removeAll(items: GalleryItem[], failures: FailureTexts): Promise<boolean> {
  let allRemoved = true;
  for (const item of items) {
    const texts = failures(item);
    let failure = texts.source;
    try {
      if (isOwnName(item.fileName)) await removeSource(item);
      failure = texts.thumbnail;
      await removeFile(item.thumbnailPath);
    } catch (error) {
      console.error(failure, error);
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
  if (!(await removeAll(expired, RETENTION_FAILURES))) message.error('部分过期图片删除失败');
  await loadGallery();
}

export async function applyStoredRetention() {
  await applyRetention((await store.get('save_time')) || 'permanent');
}

export async function clearPics() {
  const cleared = await itemsAtRest().then(
    (items) => removeAll(items, CLEARING_FAILURES),
    logFailure('图片清除失败'),
  );
  await (cleared ? showToast('success', '清除成功') : showToast('error', '清除失败'));
  await loadGallery();
  await ensureAppFolders();
}
