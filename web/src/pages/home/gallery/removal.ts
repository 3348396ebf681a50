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

/** Goes on after a failure; answers the texts of the failures, logged already. */
async function removeAll(items: GalleryItem[], failures: FailureTexts): Promise<string[]> {
  const failed: string[] = [];
  for (const item of items) {
    const texts = failures(item);
    let failure = texts.source;
    try {
      if (isOwnName(item.fileName)) await removeSource(item);
      failure = texts.thumbnail;
      await removeFile(item.thumbnailPath);
    } catch (error) {
      console.error(failure, error);
      failed.push(failure);
    }
  }
  return failed;
}

/** The first failure tells the user which file stays; the log has them all. */
function clearingFailure(failed: string[]): string {
  const count = failed.length > 1 ? `（${failed.length} 项）` : '';
  return failed.length ? `清除失败${count}：${failed[0]}` : '清除失败';
}

/** The back end refreshes only after the moves before it, so none of these files is on its way. */
const itemsAtRest = () => refreshScreenshots().then(listItems);

export async function applyRetention(retention: string) {
  if (retention === 'permanent') return;
  const expired = expiredItems(await itemsAtRest(), retention, Date.now());
  if ((await removeAll(expired, RETENTION_FAILURES)).length) message.error('部分过期图片删除失败');
  await loadGallery();
}

export async function applyStoredRetention() {
  await applyRetention((await store.get('save_time')) || 'permanent');
}

export async function clearPics() {
  // Null when the gallery could not even be listed.
  const failed = await itemsAtRest().then(
    (items) => removeAll(items, CLEARING_FAILURES),
    (error: unknown) => {
      logFailure('图片清除失败')(error);
      return null;
    },
  );
  if (failed?.length === 0) await showToast('success', '清除成功');
  else await showToast('error', clearingFailure(failed ?? []));
  await loadGallery();
  await ensureAppFolders();
}
