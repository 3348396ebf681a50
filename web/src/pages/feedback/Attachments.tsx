import { Spin, Upload } from 'antd';
import { useEffect, useState } from 'react';
import { IconFont } from '@/ui/IconFont';
import { type Attachment, MAX_ATTACHMENTS, type useAttachments } from './useAttachments';

const CARD =
  'relative flex h-16 w-16 flex-col items-center justify-center overflow-hidden rounded-lg border border-neutral-500/30';
const VIDEO_SNAPSHOT = '?x-oss-process=video/snapshot,t_800,f_jpg,w_100,h_100';

function Thumbnail({ file, url }: Attachment) {
  const [source, setSource] = useState<string>();
  useEffect(() => {
    if (!file.type.startsWith('image/')) return setSource(url + VIDEO_SNAPSHOT);
    const local = URL.createObjectURL(file);
    setSource(local);
    return () => URL.revokeObjectURL(local);
  }, [file, url]);

  if (!source) return <IconFont type="icon-KorvoFilled2" size={28} className="text-secondary" />;
  return (
    <img
      src={source}
      alt={file.name}
      className="h-full w-full object-cover"
      onError={() => setSource(undefined)}
    />
  );
}

function Card({ attachment, onRemove }: { attachment: Attachment; onRemove: () => void }) {
  if (!attachment.url) {
    return (
      <div className={`${CARD} gap-1 text-secondary text-xs`}>
        <Spin size="small" />
        上传中...
      </div>
    );
  }
  return (
    <div className={CARD}>
      <Thumbnail {...attachment} />
      <button
        type="button"
        aria-label="删除"
        className="absolute inset-0 bg-black/45 text-white opacity-0 transition-opacity hover:opacity-100 focus-visible:opacity-100"
        onClick={onRemove}
      >
        <IconFont type="icon-DeleteOutlined" size={16} />
      </button>
    </div>
  );
}

export function Attachments({ list, add, remove }: ReturnType<typeof useAttachments>) {
  // Called for each file of a choice, every time with all of them.
  function take(file: File, chosen: File[]) {
    if (file === chosen[0]) add(chosen);
    return Upload.LIST_IGNORE;
  }

  return (
    <div className="flex gap-2">
      {list.map((attachment) => (
        <Card key={attachment.id} attachment={attachment} onRemove={() => remove(attachment.id)} />
      ))}
      {list.length < MAX_ATTACHMENTS && (
        <Upload multiple accept="image/*,video/*" showUploadList={false} beforeUpload={take}>
          <button
            type="button"
            aria-label="添加附件"
            className={`${CARD} border-dashed text-secondary hover:border-[#1B77FF]`}
          >
            <IconFont type="icon-PlusOutlined" size={18} />
          </button>
        </Upload>
      )}
    </div>
  );
}
