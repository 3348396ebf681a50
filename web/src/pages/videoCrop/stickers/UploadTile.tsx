import { message } from 'antd';
import type { ChangeEvent } from 'react';
import { IconFont } from '@/ui/IconFont';
import { reportFailure } from '@/ui/reportFailure';
import { useGifEdit } from '../GifEditProvider';
import { uploadRefusal } from './sticker';
import { TILE } from './tile';

/** Puts an image of the user's on the board. Nothing is sent anywhere. */
export function UploadTile() {
  const { handleAddImage } = useGifEdit();

  async function add({ target: input }: ChangeEvent<HTMLInputElement>) {
    const file = input.files?.[0];
    // Otherwise choosing the same file again is no change.
    input.value = '';
    if (!file) return;
    const refusal = uploadRefusal(file);
    if (refusal) return void message.error(refusal);
    try {
      // A copy, so that the export does not depend on the file staying as it is.
      const image = new Blob([await file.arrayBuffer()], { type: file.type });
      await handleAddImage(URL.createObjectURL(image), 'custom_sticker');
      message.success('自定义贴纸上传成功');
    } catch (error) {
      reportFailure('上传贴纸失败')(error);
    }
  }

  return (
    <label className={`${TILE} flex cursor-pointer flex-col items-center justify-center gap-1`}>
      <IconFont type="icon-UploadOutlined" size={20} />
      上传
      <input type="file" accept="image/*" hidden onChange={add} />
    </label>
  );
}
