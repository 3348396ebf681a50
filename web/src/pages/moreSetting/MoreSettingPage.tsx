import { message, Switch } from 'antd';
import { invoke, logFailure, useEvent, useSetting } from '@/bridge';
import { WindowFrame } from '@/ui/WindowFrame';

const MESSAGE_DELAY_MS = 200;

interface Row {
  setting: 'hide_home_screenshot' | 'open_qrcode_url' | 'hide_status_bar_icon';
  fallback: boolean;
  label: string;
  hint: string;
  onChange?: (on: boolean) => void;
}

const ROWS: Row[] = [
  {
    setting: 'hide_home_screenshot',
    fallback: true,
    label: '截图及录屏隐藏主界面：',
    hint: '开启后，启动截图及录屏自动隐藏Korvo主界面',
  },
  {
    setting: 'open_qrcode_url',
    fallback: true,
    label: '二维码链接直接跳转：',
    hint: '开启后，点击识别二维码，若二维码是链接则直接打开链接',
  },
  {
    setting: 'hide_status_bar_icon',
    fallback: false,
    label: '隐藏状态栏显示图标：',
    hint: '开启后，隐藏状态栏显示图标',
    onChange: (hide) => invoke('toggle_tray_icon', { hide }).catch(logFailure('切换托盘图标失败:')),
  },
];

function SwitchRow({ setting, fallback, label, hint, onChange }: Row) {
  const [on, save] = useSetting(setting, fallback);
  function change(value: boolean) {
    save(value);
    onChange?.(value);
  }

  return (
    <div>
      <div className="flex items-center justify-between">
        {label}
        <Switch aria-label={label} checked={on} onChange={change} />
      </div>
      <p className="mt-1 text-secondary text-xs">{hint}</p>
    </div>
  );
}

export default function MoreSettingPage() {
  const [messages, messageHolder] = message.useMessage({ top: 48 });
  useEvent(
    'tray_setting_changed',
    (hidden) => {
      messages.destroy();
      const text = `状态栏图标将在下次启动时${hidden ? '隐藏' : '显示'}，请重启应用以使设置生效`;
      setTimeout(() => messages.info(text), MESSAGE_DELAY_MS);
    },
    { anyTarget: true },
  );

  return (
    <WindowFrame title="更多设置" className="flex flex-col justify-between px-6 py-6">
      {messageHolder}
      {ROWS.map((row) => (
        <SwitchRow key={row.setting} {...row} />
      ))}
    </WindowFrame>
  );
}
