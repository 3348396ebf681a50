import { message } from 'antd';
import { useState } from 'react';
import { uploadedUrl } from '@/services/upload';
import { reportFailure } from '@/ui/reportFailure';

export const MAX_ATTACHMENTS = 4;
const MAX_BYTES = 100 * 1024 * 1024;

export interface Attachment {
  id: string;
  file: File;
  /** Unset while the file is on its way. */
  url?: string;
}

function isAcceptable(file: File): boolean {
  if (!/^(image|video)\//.test(file.type)) return false;
  if (file.size > MAX_BYTES) message.error('文件大小不能超过100MB');
  return file.size <= MAX_BYTES;
}

/** The pictures and videos of a report; each is uploaded as soon as it is added. */
export function useAttachments() {
  const [list, setList] = useState<Attachment[]>([]);
  const remove = (id: string) => setList((now) => now.filter((each) => each.id !== id));

  async function upload(file: File) {
    const id = crypto.randomUUID();
    setList((now) => [...now, { id, file }]);
    try {
      const url = await uploadedUrl(file);
      setList((now) => now.map((each) => (each.id === id ? { ...each, url } : each)));
      message.success('上传成功');
    } catch (error) {
      reportFailure('上传失败')(error);
      remove(id);
    }
  }

  function add(files: File[]) {
    files
      .filter(isAcceptable)
      .slice(0, MAX_ATTACHMENTS - list.length)
      .forEach(upload);
  }
  return { list, add, remove };
}
