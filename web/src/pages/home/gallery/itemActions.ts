import { Modal, message } from 'antd';
import { clipboard, freshFileUrl, fs, invoke, logFailure, type PreviewData } from '@/bridge';
import { pinLabel } from '@/services/pinLabel';
import { showIfNotOpened } from '@/services/saveFolders';
import { trackEvent } from '@/services/usage';
import { reportFailure } from '@/ui/reportFailure';
import { refreshScreenshots } from '../appFolders';
import type { GalleryItem } from './galleryItem';
import { forgetItem, useGalleryStore } from './galleryStore';
import { removeItem } from './removal';

export function refusedWhileMigrating(warning = '迁移中，请勿操作'): boolean {
  const { migrating } = useGalleryStore.getState();
  if (migrating) message.warning(warning);
  return migrating;
}

async function sourceIsMissing({ rootPath, fileType }: GalleryItem): Promise<boolean> {
  if (await fs.exists(rootPath)) return false;
  message.warning(`该${fileType === 'mp4' ? '视频' : '图片'}已被删除`);
  // The back end drops the thumbnail, unless the file may only be out of reach for now.
  await refreshScreenshots().catch(logFailure('删除缩略图失败:'));
  return true;
}

export async function openItem(item: GalleryItem, mode: PreviewData['mode']) {
  if (refusedWhileMigrating() || (await sourceIsMissing(item))) return;
  const { fileName: imageName, fileType, rootPath: realPath } = item;
  if (fileType === 'png') {
    await invoke('show_preview_window', {
      imgUrl: freshFileUrl(realPath),
      imageName,
      mode,
      realPath,
    });
  } else if (mode === 'edit') {
    await invoke('open_recording_edit_window', { format: fileType, realPath });
  } else {
    await invoke('open_file_with_system', { filePath: realPath }).then(
      showIfNotOpened,
      reportFailure('打开文件失败'),
    );
  }
}

export async function copyItem({ fileType, rootPath: path }: GalleryItem) {
  if (refusedWhileMigrating()) return;
  const copy =
    fileType === 'png'
      ? clipboard.writeImageFile(path)
      : invoke('copy_file_to_clipboard', { path });
  await copy.then(() => void message.success('复制成功'), reportFailure('复制失败'));
}

export async function pinItem(item: GalleryItem) {
  if (refusedWhileMigrating()) return;
  trackEvent({ event_name: 'pin_image', content: { from: 'home_pin' } });
  if (await sourceIsMissing(item)) return;
  await invoke('show_pin_window', { label: pinLabel(item.fileName), imgUrl: item.rootPath }).catch(
    reportFailure('贴图失败，图片已损坏'),
  );
}

export function deleteItem(item: GalleryItem) {
  if (refusedWhileMigrating('迁移中，请勿删除图片')) return;
  const onRemoved = () => {
    forgetItem(item);
    message.success('删除成功');
    if (item.fileType === 'png') {
      invoke('close_panel', { label: pinLabel(item.fileName) }).catch(
        logFailure('该图片没有对应的贴图窗口或窗口已关闭:'),
      );
    }
  };
  Modal.confirm({
    title: '确认删除',
    content: `确定要删除这${item.fileType === 'mp4' ? '条视频' : '张图片'}吗？`,
    okText: '确定',
    cancelText: '取消',
    centered: true,
    width: 320,
    // The gallery may have begun to move, or have moved, while the question was open.
    onOk: () => {
      if (refusedWhileMigrating('迁移中，请勿删除图片')) return;
      return removeItem(item).then(onRemoved, reportFailure('删除文件失败'));
    },
  });
}
