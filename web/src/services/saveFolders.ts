import { message } from 'antd';
import { create } from 'zustand';
import { type FolderOpenResult, invoke, type MigrationProgress, store } from '@/bridge';
import { trackEvent } from './usage';

export const MIGRATION_FAILED = '部分文件迁移失败，请检查文件正确性';

/** Whether this window is moving the gallery into its default folder. */
export const useMigratingStore = create<{
  isMigrating: boolean;
  triggerMigratingEvent: (isMigrating: boolean) => void;
}>((set) => ({
  isMigrating: false,
  triggerMigratingEvent: (isMigrating) => set({ isMigrating }),
}));

export const migrationPercent = ({
  current,
  total,
}: Pick<MigrationProgress, 'current' | 'total'>) =>
  total === 0 ? 0 : Math.round((current / total) * 100);

export function showIfNotOpened({ status, message: text }: FolderOpenResult) {
  if (!status) message.error(text);
}

async function moveGalleryToDefaultFolder() {
  const { triggerMigratingEvent } = useMigratingStore.getState();
  triggerMigratingEvent(true);
  try {
    const targetPath = await invoke('reset_custom_screenshots_path');
    const allMoved = await invoke('migrate_files_to_custom_path', { targetPath });
    if (!allMoved) message.error(MIGRATION_FAILED);
  } finally {
    triggerMigratingEvent(false);
  }
}

/** Opens the gallery folder. A gallery still among the application's data moves out first. */
export async function openScreenshotsFolder() {
  const folder = await store.get('custom_screenshots_path');
  try {
    if (!folder) await moveGalleryToDefaultFolder();
    showIfNotOpened(await invoke('open_screenshots_folder'));
  } catch (error) {
    console.error('迁移失败', error);
    message.error(String(error));
  }
  trackEvent({
    event_name: 'open_image_path',
    content: { from: 'open_screenshots_folder', page_args: folder ?? undefined },
  });
}

export async function openManualSaveFolder() {
  if (await store.get('manual_save_path')) showIfNotOpened(await invoke('open_manual_save_folder'));
  else message.error('请先设置手动保存路径');
}
