import { dataPath, freshFileUrl, fs, galleryPath, log, type PreviewData } from '@/bridge';
import { pinnedFileName } from '@/services/pinLabel';

export interface PinPicture extends Pick<PreviewData, 'imgUrl' | 'imageName' | 'realPath'> {
  /** Only a file of the gallery can be edited. */
  isInGallery: boolean;
}

/** A pin shows the gallery file that its label names, or else its own temporary copy. */
export async function findPinPicture(label: string): Promise<PinPicture> {
  const imageName = pinnedFileName(label);
  const galleryFile = await galleryPath(imageName);
  const isInGallery = await fs.exists(galleryFile).catch((error) => {
    log.warn('检查文件存在性失败，尝试从 Pins 目录读取:', error);
    return false;
  });

  const realPath = isInGallery ? galleryFile : dataPath('Pins', imageName);
  return { imgUrl: freshFileUrl(realPath), imageName, realPath, isInGallery };
}
