import { Button, Modal, Progress } from 'antd';
import { useState } from 'react';
import { type MigrationProgress, useEvent } from '@/bridge';
import { MIGRATION_FAILED, migrationPercent } from '@/services/saveFolders';

/** How the settings window's listeners report that the back end did not take them. */
export const LISTENING = { failureText: '[设置页面] 监听事件注册失败:' };

/** Follows the gallery's files to a newly chosen folder. */
export function MigrationDialog() {
  const [progress, setProgress] = useState<MigrationProgress>();
  useEvent(
    'migration_progress',
    (latest) => setProgress(latest.total > 0 ? latest : undefined),
    LISTENING,
  );
  if (!progress) return null;

  const { current, total, migrate_done: done, error_count } = progress;
  const failed = done && error_count > 0;
  const outcome = failed ? MIGRATION_FAILED : '迁移完成';
  const dismiss = (
    <Button type="primary" onClick={() => setProgress(undefined)}>
      确定
    </Button>
  );
  return (
    <Modal
      title="迁移图库文件"
      open
      closable={false}
      footer={done ? dismiss : null}
      width={360}
      centered
    >
      <Progress percent={migrationPercent(progress)} status={failed ? 'exception' : undefined} />
      {done ? outcome : `迁移中，请勿关闭窗口，否则迁移失败(${current} / ${total})`}
    </Modal>
  );
}
