import { Badge, Divider, Popover, Switch } from 'antd';
import { type ReactNode, useRef, useState } from 'react';
import { useSetting } from '@/bridge';
import { IconButton } from '@/ui/IconButton';
import { IconFont } from '@/ui/IconFont';
import { CAPTURES, handleSetting, type MenuKey } from './handleSetting';
import { useCaptureShortcuts } from './useCaptureShortcuts';

const ARROW = <IconFont type="icon-RightOutlined" size={16} />;
const DIVIDER = <Divider className="my-1" />;
const RECOMMENDED = (
  <span className="ml-1.5 h-3.5 w-6 rounded-sm border-[#3f8dff] border-[0.5px] text-center text-[#3f8dff] text-[8px] leading-3">
    推荐
  </span>
);

const dot = (shown: boolean) => shown && <Badge status="error" className="ml-1.5" />;

export function SettingsMenu() {
  const [open, setOpen] = useState(false);
  // A capture waits for the menu to have closed; the window itself may stay in the picture.
  const afterClosing = useRef<MenuKey | null>(null);
  const shortcuts = useCaptureShortcuts();
  const [autoStart] = useSetting('auto_start', true);
  const [conflict] = useSetting('show_shortcut_conflict_tip', false);
  const [updateInfo] = useSetting('update_info', null);
  const update = updateInfo?.show_dot === true;

  const row = (
    key: MenuKey,
    text: string,
    { mark, end }: { mark?: ReactNode; end?: ReactNode } = {},
  ) => (
    <div
      role="menuitem"
      tabIndex={-1}
      className="flex w-[250px] cursor-pointer items-center rounded-xl px-3 py-2 outline-none hover:bg-black/5 dark:hover:bg-white/10"
      onClick={() => {
        // The switch is flipped in place; everything else leads away from the menu.
        setOpen(key === 'auto_start');
        if (CAPTURES.includes(key)) {
          afterClosing.current = key;
        } else {
          handleSetting(key);
        }
      }}
    >
      {text}
      {mark}
      <span className="ml-auto flex text-secondary">{end}</span>
    </div>
  );

  const menu = (
    <div role="menu">
      {row('screenshot', '截图', { end: shortcuts.screenshot })}
      {row('screen_recording', '录屏', { end: shortcuts.recording })}
      {row('scroll_screenshot', '长截图')}
      {row('wrap_screenshot', '带壳截图')}
      {row('shortcut', '快捷键设置', { mark: dot(conflict), end: ARROW })}
      {row('auto_start', '开机自启动', {
        end: <Switch size="small" checked={autoStart} className="w-8" />,
      })}
      {row('save_setting', '保存设置', { end: ARROW })}
      {row('more_setting', '更多设置', { end: ARROW })}
      {DIVIDER}
      {row('kv_website', 'Korvo官网', { mark: RECOMMENDED })}
      {row('web_ai', 'VelmarAI', { mark: RECOMMENDED })}
      {row('find_ai', 'Zintra', { mark: RECOMMENDED })}
      {DIVIDER}
      {row('about_ai', '关于KorvoAI截图', { mark: dot(update), end: ARROW })}
      {row('feedback', '问题反馈', { end: ARROW })}
      {row('quit', '退出')}
    </div>
  );

  return (
    <Popover
      open={open}
      onOpenChange={setOpen}
      afterOpenChange={(opened) => {
        const key = afterClosing.current;
        afterClosing.current = null;
        if (!opened && key) handleSetting(key);
      }}
      content={menu}
      trigger="click"
      placement="bottomLeft"
      arrow={false}
      styles={{ body: { borderRadius: 16, padding: 8 } }}
    >
      <Badge dot={conflict || update} offset={[-6, 6]}>
        <IconButton icon="icon-SettingOutlined" label="设置" tooltip={null} iconSize={18} />
      </Badge>
    </Popover>
  );
}
