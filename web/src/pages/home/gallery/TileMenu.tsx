import { Dropdown, type MenuProps } from 'antd';
import { useEffect, useState } from 'react';
import { IconFont, type IconId } from '@/ui/IconFont';
import type { GalleryItem } from './galleryItem';
import { copyItem, deleteItem, openItem, pinItem } from './itemActions';

const LINGER_MS = 300;

function itemMenu(item: GalleryItem): MenuProps {
  const row = (key: string, label: string, icon: IconId, onClick: () => void) => ({
    key,
    label,
    icon: <IconFont type={icon} size={14} />,
    onClick,
  });
  return {
    style: { minWidth: 85 },
    items: [
      row('preview', '预览', 'icon-ExpandOutlined', () => openItem(item, 'preview')),
      row('copy', '复制', 'icon-CopyOutlined1', () => copyItem(item)),
      row('edit', '编辑', 'icon-EditOutlined', () => openItem(item, 'edit')),
      item.fileType === 'png'
        ? row('pin', '贴图', 'icon-PushpinOutlined', () => pinItem(item))
        : null,
      { ...row('delete', '删除', 'icon-DeleteOutlined', () => deleteItem(item)), danger: true },
    ],
  };
}

/** Opens on a click, and closes soon after the pointer has left both button and menu. */
export function TileMenu({ item }: { item: GalleryItem }) {
  const [open, setOpen] = useState(false);
  const [pointerLeft, setPointerLeft] = useState(false);
  useEffect(() => {
    if (!pointerLeft) return;
    const timer = setTimeout(() => setOpen(false), LINGER_MS);
    return () => clearTimeout(timer);
  }, [pointerLeft]);

  return (
    <div
      className="absolute right-1 bottom-1"
      onMouseEnter={() => setPointerLeft(false)}
      onMouseLeave={() => setPointerLeft(true)}
    >
      <Dropdown
        menu={itemMenu(item)}
        open={open}
        onOpenChange={setOpen}
        trigger={['click']}
        placement="bottomRight"
      >
        <button
          type="button"
          aria-label="更多"
          className={`grid size-6 place-items-center rounded-md bg-black/55 text-white focus-visible:opacity-100 group-hover:opacity-100 ${open ? '' : 'opacity-0'}`}
        >
          <IconFont type="icon-MoreOutlined" size={16} />
        </button>
      </Dropdown>
    </div>
  );
}
