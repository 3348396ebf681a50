import { Badge } from 'antd';
import { appInfo, emitTo, invoke, useSetting } from '@/bridge';
import { WindowFrame } from '@/ui/WindowFrame';
import logo from '../../../../assets/icon.svg';

export default function AboutPage() {
  const [update, saveUpdate] = useSetting('update_info', null);

  async function openUpdate() {
    if (update?.show_dot) {
      await saveUpdate({ ...update, show_dot: false });
      await emitTo('main', 'sync_setting');
    }
    await invoke('create_window', { label: 'update_window' });
  }

  return (
    <WindowFrame title="关于KorvoAI截图" className="flex flex-col items-center py-[18px]">
      <img src={logo} alt="KorvoAI截图" width={72} height={72} />
      <div className="mt-3 flex items-center gap-3 text-base leading-6">
        <span className="text-black/65 dark:text-white/65">版本号{appInfo().version}</span>
        {update && (
          <Badge dot={update.show_dot}>
            <button type="button" className="text-[#1B77FF] text-base" onClick={openUpdate}>
              发现新版本
            </button>
          </Badge>
        )}
      </div>
      <p className="mt-[18px] text-center text-secondary leading-5">
        Korvo 版权所有
        <br />
        Copyright © Korvo. All rights reserved.
      </p>
    </WindowFrame>
  );
}
