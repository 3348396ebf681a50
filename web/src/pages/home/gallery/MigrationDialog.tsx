import { Modal, Progress } from 'antd';
import { useState } from 'react';
import { useEvent } from '@/bridge';
import { migrationPercent, useMigratingStore } from '@/services/saveFolders';
import { loadGallery } from './galleryStore';

/** Accompanies the gallery's first move, out of the application's data. */
export function MigrationDialog() {
  const { isMigrating, triggerMigratingEvent } = useMigratingStore();
  const [progress, setProgress] = useState({ current: 0, total: 0, migrate_done: false });

  function close() {
    triggerMigratingEvent(false);
    loadGallery();
  }
  useEvent('migration_progress', (latest) => {
    setProgress(latest);
    if (latest.migrate_done) close();
  });

  const percent = migrationPercent(progress);
  return (
    <Modal
      title="初始化图库文件"
      open={isMigrating}
      onCancel={close}
      footer={null}
      width={320}
      centered
    >
      <Progress percent={percent} />
      {percent === 100 || progress.migrate_done
        ? '初始化完成'
        : `初始化图库中(${progress.current} / ${progress.total})`}
    </Modal>
  );
}
