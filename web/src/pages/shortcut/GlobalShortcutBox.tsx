import { Dropdown, Input, type InputRef, message } from 'antd';
import { type KeyboardEvent, type MouseEvent, useRef, useState } from 'react';
import { currentWindow, emit, invoke, useEvent, useSetting } from '@/bridge';
import { IconButton } from '@/ui/IconButton';
import { IconFont } from '@/ui/IconFont';
import { reportFailure } from '@/ui/reportFailure';
import { endsRecording, type Recording, record, spell } from './combination';
import { chooseSuggestion, clear, commitRecorded, reset } from './globalShortcuts';
import type { GlobalRow } from './rows';

const HINT = <span className="text-xs">按下键盘设置或使用下方推荐</span>;

/** For what is only there while the box has the focus, and so must not take it when pressed. */
const keepFocus = (event: MouseEvent) => event.preventDefault();

/** A click that reached the field would give it the focus back. */
const keepFromField = (event: MouseEvent) => event.stopPropagation();

function Suggestion(props: { combination: string; isCurrent: boolean; isConflict: boolean }) {
  return (
    <span className="flex items-center gap-2">
      <span>{props.combination}</span>
      {props.isConflict && (
        <span className="rounded bg-[#FF4343]/10 px-1.5 text-[#FF4343] text-xs leading-5">
          冲突
        </span>
      )}
      {props.isCurrent && (
        <IconFont type="icon-Check_Tools_Outlined" className="ml-auto text-[#1B77FF]" />
      )}
    </span>
  );
}

/** Records a combination from the keyboard, or offers the row's suggestions. */
export function GlobalShortcutBox({ row }: { row: GlobalRow }) {
  const [value, , reloadValue] = useSetting(row.storeKey, row.suggestions[0]);
  const [conflicts, , reloadConflicts] = useSetting(row.conflictsKey, []);
  useEvent('refresh', () => Promise.all([reloadValue(), reloadConflicts()]));

  const [isFocused, setFocused] = useState(false);
  const [recording, setRecording] = useState<Recording | null>(null);
  const input = useRef<InputRef>(null);
  const chosenChange = useRef<() => Promise<unknown>>();

  // While the box has the focus, the keyboard is the page's: a combination that we or another
  // program hold would otherwise never reach it, and only its modifiers would.
  function enter() {
    setFocused(true);
    currentWindow.grabKeyboard(true);
  }

  async function leave() {
    const change =
      chosenChange.current ?? (() => recording && commitRecorded(row, spell(recording)));
    chosenChange.current = undefined;
    setFocused(false);
    currentWindow.grabKeyboard(false);
    await change()?.catch(reportFailure('设置快捷键失败'));
    await invoke(row.syncCommand);
    await emit('sync_setting');
    setRecording(null);
  }

  function leaveWith(change: () => Promise<unknown>) {
    chosenChange.current = change;
    input.current?.blur();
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

  const suggestions = row.suggestions.map((suggestion) => ({
    key: suggestion,
    label: (
      <Suggestion
        combination={suggestion}
        isCurrent={suggestion === value}
        isConflict={conflicts.includes(suggestion)}
      />
    ),
    onClick: () => leaveWith(() => chooseSuggestion(row, suggestion)),
  }));

  const buttons = (
    <span className="-mr-1.5 flex" onMouseDown={keepFocus} onClick={keepFromField}>
      <IconButton
        icon="icon-SyncOutlined1"
        label="重置为默认"
        size={22}
        iconSize={14}
        onClick={() => leaveWith(() => reset(row).catch(reportFailure('重置快捷键失败')))}
      />
      <IconButton
        icon="icon-CloseOutlined"
        label="清除"
        size={22}
        iconSize={14}
        onClick={clearAndStay}
      />
    </span>
  );

  return (
    <Dropdown
      open={isFocused}
      trigger={[]}
      menu={{ items: [{ type: 'group', label: HINT }, ...suggestions] }}
      popupRender={(menu) => <div onMouseDown={keepFocus}>{menu}</div>}
    >
      <div className="w-[200px]">
        <Input
          ref={input}
          readOnly
          aria-label={`${row.label}快捷键`}
          placeholder="未设置"
          value={recording ? spell(recording) : value}
          suffix={
            isFocused ? buttons : <IconFont type="icon-DownOutlined" className="opacity-30" />
          }
          onFocus={enter}
          onBlur={leave}
          onKeyDown={onKeyDown}
          onKeyUp={({ code }) => recording && endsRecording(code) && input.current?.blur()}
        />
      </div>
    </Dropdown>
  );
}
