import { Divider, Spin } from 'antd';
import { useEffect } from 'react';
import { pathOfFileUrl, useEvent } from '@/bridge';
import { openScreenshotsFolder } from '@/services/saveFolders';
import { IconButton } from '@/ui/IconButton';
import { IconFont } from '@/ui/IconFont';
import { refreshScreenshots } from '../appFolders';
import { handleSetting } from '../handleSetting';
import { neighbourOf } from './galleryItem';
import { addSavedItem, galleryItems, loadGallery, useGalleryStore } from './galleryStore';
import { openItem, refusedWhileMigrating } from './itemActions';
import { MigrationDialog } from './MigrationDialog';
import { applyRetention, applyStoredRetention, clearPics } from './removal';
import { TileList } from './TileList';

function useGalleryEvents() {
  useEvent('file_saved', addSavedItem);
  useEvent('screenshots_refreshed', loadGallery);
  useEvent('screenshots_folder_changed', loadGallery);
  useEvent('migrating', (migrating) => useGalleryStore.setState({ migrating }));
  useEvent('sync_save_setting', (setting) =>
    setting === 'clear' ? clearPics() : applyRetention(setting),
  );
  useEvent('set_other_image', ({ opType, imageUrl }) => {
    const item = neighbourOf(galleryItems(), pathOfFileUrl(imageUrl), opType);
    if (item) openItem(item, 'preview');
  });
}

export function Gallery() {
  const { items, shown } = useGalleryStore();
  useGalleryEvents();
  useEffect(() => {
    loadGallery().then(applyStoredRetention);
  }, []);

  return (
    <>
      <div className="mb-2 flex shrink-0 items-center pr-2.5 pl-4">
        <IconFont type="icon-PictureOutlined" size={18} />
        <h2 className="ml-1.5 font-medium text-base">我的图片</h2>
        {Boolean(items?.length) && (
          <>
            <Divider type="vertical" className="top-0" />
            <span className="text-secondary text-xs">你保存的图片都在这</span>
          </>
        )}
        <IconButton
          icon="icon-SyncOutlined1"
          label="刷新"
          className="ml-auto"
          onClick={() => refusedWhileMigrating() || refreshScreenshots()}
        />
        <IconButton icon="icon-FolderOutlined" label="打开文件夹" onClick={openScreenshotsFolder} />
        <IconButton
          icon="icon-SavesettingOutlined"
          label="保存设置"
          onClick={() => handleSetting('save_setting')}
        />
      </div>
      <div className="min-h-0 flex-1">
        {items ? (
          <TileList items={items} shown={shown} />
        ) : (
          // The first listing waits for the gallery's folder, which can be on a slow drive.
          <div className="flex h-full items-center justify-center gap-2 pb-10 text-secondary text-xs">
            <Spin size="small" />
            加载中...
          </div>
        )}
      </div>
      <MigrationDialog />
    </>
  );
}
