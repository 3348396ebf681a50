import { Button, ConfigProvider, Divider, message, Select } from 'antd';
import type { ReactNode } from 'react';
import { emit, store } from '@/bridge';
import {
  setToolShortcut,
  TOOL_KEY_CHOICES,
  useAppShortcuts,
  withToolShortcut,
} from '@/editor/shortcuts/appShortcuts';
import { IconFont, type IconId } from '@/ui/IconFont';
import { reportFailure } from '@/ui/reportFailure';
import { WindowFrame } from '@/ui/WindowFrame';
import { GlobalShortcutBox } from './GlobalShortcutBox';
import { resetAll } from './globalShortcuts';
import { GLOBAL_ROWS, TOOL_ROWS } from './rows';

const NO_SHADOWS = { components: { Button: { defaultShadow: 'none' } } };

async function resetGlobalShortcuts() {
  await resetAll();
  await emit('sync_setting');
}

async function resetToolShortcuts() {
  const defaults = TOOL_ROWS.reduce(
    (list, { type, defaultKey }) => (type ? withToolShortcut(list, type, defaultKey) : list),
    (await store.get('appShortcuts')) ?? [],
  );
  await store.set('appShortcuts', defaults);
  await emit('sync_setting');
  message.success('工具栏快捷键已重置为默认值');
}

function Heading({ title, onReset }: { title: string; onReset: () => void }) {
  return (
    <div className="flex h-10 items-center justify-between">
      <h2 className="font-medium">{title}</h2>
      <Button size="small" aria-label={`重置${title}`} onClick={onReset}>
        重置
      </Button>
    </div>
  );
}

function Row({ icon, label, children }: { icon: IconId; label: string; children: ReactNode }) {
  return (
    <div className="flex h-11 items-center gap-2">
      <IconFont type={icon} size={18} />
      <span className="flex-1">{label}</span>
      {children}
    </div>
  );
}

function ToolRows() {
  const inUse = useAppShortcuts();
  const choices = TOOL_KEY_CHOICES.map((choice) => ({
    ...choice,
    disabled: inUse.some(({ shortcut }) => shortcut === choice.value),
  }));
  return TOOL_ROWS.map(({ label, icon, type, defaultKey }) => (
    <Row key={label} icon={icon} label={label}>
      {type ? (
        <Select
          aria-label={`${label}按键`}
          className="w-[200px]"
          placeholder="选择快捷键"
          value={inUse.find((entry) => entry.type === type)?.shortcut || null}
          options={choices}
          virtual={false}
          onChange={(key) => setToolShortcut(type, key)}
        />
      ) : (
        <span className="w-[200px] px-3 text-secondary">{defaultKey}</span>
      )}
    </Row>
  ));
}

export default function ShortcutPage() {
  return (
    <ConfigProvider theme={NO_SHADOWS}>
      <WindowFrame title="快捷键设置" className="overflow-y-auto px-6 py-3">
        <Heading
          title="全局快捷键"
          onReset={() => resetGlobalShortcuts().catch(reportFailure('重置快捷键失败'))}
        />
        {GLOBAL_ROWS.map((row) => (
          <Row key={row.storeKey} icon={row.icon} label={row.label}>
            <GlobalShortcutBox row={row} />
          </Row>
        ))}
        <Divider className="!my-3" />
        <Heading
          title="工具栏快捷键"
          onReset={() => resetToolShortcuts().catch(reportFailure('重置工具栏快捷键失败'))}
        />
        <ToolRows />
      </WindowFrame>
    </ConfigProvider>
  );
}
