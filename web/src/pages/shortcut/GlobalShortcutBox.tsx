import { message, type RefSelectProps, Select, Tag } from 'antd';
import { type KeyboardEvent, useRef, useState } from 'react';
import { emit, globalShortcut, invoke, useEvent, useSetting } from '@/bridge';
import { IconButton } from '@/ui/IconButton';
import { IconFont } from '@/ui/IconFont';
import { endsRecording, type Recording, record, spell } from './combination';
import { chooseSuggestion, clear, commitRecorded, reportFailure, reset } from './globalShortcuts';
import type { GlobalRow } from './rows';

/** Records a combination from the keyboard, or offers the row's suggestions. */
export function GlobalShortcutBox({ row }: { row: GlobalRow }) {
  const [value, , reloadValue] = useSetting(row.storeKey, row.suggestions[0]);
  const [conflicts, , reloadConflicts] = useSetting(row.conflictsKey, []);
  useEvent('refresh', () => Promise.all([reloadValue(), reloadConflicts()]));

  const [isFocused, setFocused] = useState(false);
  const [recording, setRecording] = useState<Recording | null>(null);
  const select = useRef<RefSelectProps>(null);
  const chosenChange = useRef<() => Promise<unknown>>();

  // While the box has the focus our own shortcuts are off, or the system would keep those keys
  // from the page. Every change is therefore made on leaving it, which also turns them on again.
  function enter() {
    setFocused(true);
    globalShortcut.unregisterAll();
  }

  async function leave() {
    const change =
      chosenChange.current ?? (() => recording && commitRecorded(row, spell(recording)));
    chosenChange.current = undefined;
    setFocused(false);
    await change()?.catch(reportFailure('设置快捷键失败'));
    await invoke(row.syncCommand);
    await emit('sync_setting');
    setRecording(null);
  }

  function leaveWith(change: () => Promise<unknown>) {
    chosenChange.current = change;
    select.current?.blur();
  }

  async function clearAndStay() {
    setRecording(null);
    await clear(row);
    await emit('sync_setting');
  }

  function onKeyDown(event: KeyboardEvent) {
    event.preventDefault();
    event.stopPropagation();
    if (event.repeat || event.code === 'Escape') return;
    if (event.code === 'Backspace') return clearAndStay();
    const next = record(recording, event);
    if (next) setRecording(next);
    else message.warning('该按键无法使用');
  }

  return (
    <div
      className="relative"
      onKeyDownCapture={onKeyDown}
      onKeyUpCapture={({ code }) => recording && endsRecording(code) && select.current?.blur()}
    >
      <Select
        ref={select}
        aria-label={`${row.label}快捷键`}
        className="w-[200px]"
        placeholder="未设置"
        value={recording ? spell(recording) : value || null}
        open={isFocused}
        options={row.suggestions.map((suggestion) => ({ value: suggestion }))}
        suffixIcon={isFocused ? null : undefined}
        menuItemSelectedIcon={<IconFont type="icon-Check_Tools_Outlined" />}
        optionRender={({ value: suggestion }) => (
          <>
            {suggestion}
            {conflicts.includes(`${suggestion}`) && (
              <Tag bordered={false} className="!ml-2 !bg-[#FF4343]/10 !text-[#FF4343]">
                冲突
              </Tag>
            )}
          </>
        )}
        popupRender={(menu) => (
          <>
            <p className="px-3 py-1.5 text-secondary text-xs">按下键盘设置或使用下方推荐</p>
            {menu}
          </>
        )}
        onFocus={enter}
        onBlur={leave}
        onSelect={(suggestion) => leaveWith(() => chooseSuggestion(row, suggestion))}
      />
      {isFocused && (
        // Pressing one of these must not take the focus from the box, which would remove them.
        <div
          className="absolute top-1 right-1 flex"
          onMouseDown={(event) => event.preventDefault()}
        >
          <IconButton
            icon="icon-SyncOutlined1"
            label="重置为默认"
            size={24}
            iconSize={14}
            onClick={() => leaveWith(() => reset(row).catch(reportFailure('重置快捷键失败')))}
          />
          <IconButton
            icon="icon-CloseOutlined"
            label="清除"
            size={24}
            iconSize={14}
            onClick={clearAndStay}
          />
        </div>
      )}
    </div>
  );
}
