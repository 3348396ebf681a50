import { Button, message, Switch } from 'antd';
import type { ReactNode } from 'react';
import { dialog, emitTo, invoke, type Retention, useEvent, useSetting } from '@/bridge';
import { openManualSaveFolder, openScreenshotsFolder } from '@/services/saveFolders';
import { trackEvent } from '@/services/usage';
import { type Choice, SingleChoice } from '@/ui/SingleChoice';
import { WindowFrame } from '@/ui/WindowFrame';
import { FolderBox } from './FolderBox';
import { LISTENING, MigrationDialog } from './MigrationDialog';

/** From the longest to the shortest. */
const RETENTIONS: Choice<Retention>[] = [
  { label: '永久', value: 'permanent' },
  { label: '30天', value: '30d' },
  { label: '7天', value: '7d' },
];

const ALWAYS_ASK: Choice<boolean>[] = [
  { label: '自动', value: false },
  { label: '手动选择', value: true },
];

function Row({ label, hint, children }: { label?: string; hint?: string; children: ReactNode }) {
  return (
    <div className="grid grid-cols-[88px_1fr] items-center">
      <span>{label}</span>
      <div className="flex items-center">{children}</div>
      {hint && <span className="col-start-2 mt-1 text-secondary text-xs">{hint}</span>}
    </div>
  );
}

function changeFolder(picker: 'choose_screenshots_folder' | 'choose_manual_save_path') {
  trackEvent({ event_name: 'change_image_path', content: { from: picker } });
  invoke(picker).catch((reason) => message.error(String(reason)));
}

function AutoSave() {
  const [enabled, setEnabled] = useSetting('copy_auto_save', true);
  return (
    <Row label="自动保存：" hint="开关开启后截图及录屏自动保存至APP">
      <Switch checked={enabled} onChange={(on) => setEnabled(on)} />
    </Row>
  );
}

function Pruning() {
  const [retention, setRetention] = useSetting('save_time', 'permanent');

  async function choose({ label, value }: Choice<Retention>) {
    const rank = (of: Retention) => RETENTIONS.findIndex((choice) => choice.value === of);
    const warn = () =>
      dialog.ask(`超过${label}的截图将永久删除，你不能撤销此操作`, `修改图片保留时间为${label}`);
    if (rank(value) > rank(retention) && !(await warn())) return;
    emitTo('main', 'sync_save_setting', value);
    setRetention(value);
  }

  async function clear() {
    if (await dialog.ask('确定要清除所有图片？')) emitTo('main', 'sync_save_setting', 'clear');
  }

  return (
    <>
      <Row label="保存时长：" hint="保留图片30天或7天将永久删除过期图片">
        <SingleChoice choices={RETENTIONS} value={retention} onChoose={choose} />
      </Row>
      <Row label="图片删除：">
        <Button onClick={clear}>清除所有图片</Button>
      </Row>
    </>
  );
}

function GalleryFolder() {
  const [folder, , reloadFolder] = useSetting('custom_screenshots_path', '');
  useEvent('screenshots_folder_changed', reloadFolder, LISTENING);
  return (
    <div className="space-y-2">
      <Row label="图库位置：">
        <FolderBox
          folder={folder}
          unsetTip="未设置自定义路径"
          onOpen={openScreenshotsFolder}
          onChange={() => changeFolder('choose_screenshots_folder')}
        />
      </Row>
      <Row>
        <Button onClick={openScreenshotsFolder}>打开文件夹</Button>
      </Row>
    </div>
  );
}

function ManualSave() {
  const [alwaysAsk, setAlwaysAsk] = useSetting('manual_save', false);
  const [folder, , reloadFolder] = useSetting('manual_save_path', '');

  useEvent(
    'manual_save_path_changed',
    (chosen) => {
      if (chosen) reloadFolder();
      else if (!folder) {
        setAlwaysAsk(true);
        message.warning('手动保存路径未设置');
      }
    },
    LISTENING,
  );

  function choose({ value }: Choice<boolean>) {
    setAlwaysAsk(value);
    if (!value && !folder) invoke('choose_manual_save_path');
  }

  return (
    <div className="space-y-2">
      <Row label="手动保存：">
        <SingleChoice choices={ALWAYS_ASK} value={alwaysAsk} onChoose={choose} />
      </Row>
      <Row>
        <FolderBox
          folder={folder}
          unsetTip="未设置"
          onOpen={openManualSaveFolder}
          onChange={() => changeFolder('choose_manual_save_path')}
        />
      </Row>
    </div>
  );
}

export default function SavePage() {
  return (
    <WindowFrame title="保存设置" className="flex flex-col justify-between px-4 py-5">
      <AutoSave />
      <Pruning />
      <GalleryFolder />
      <ManualSave />
      <MigrationDialog />
    </WindowFrame>
  );
}
