import { Divider } from 'antd';
import { appInfo, dragMoving } from '@/bridge';
import { IconFont } from '@/ui/IconFont';

export function Footer() {
  return (
    <footer
      className="relative flex h-12 shrink-0 items-center justify-center gap-1.5 bg-[#F8FCFD] shadow-[0_-2px_8px_rgba(0,0,0,0.06)] *:pointer-events-none dark:bg-[#25252B] dark:shadow-[0_-2px_8px_rgba(0,0,0,0.3)]"
      onMouseDown={dragMoving}
    >
      <IconFont type="icon-KorvoFilled2" size={20} className="text-[#1B77FF]" />
      <span className="font-medium text-xs">{appInfo().name}</span>
      <Divider type="vertical" className="top-0" />
      <IconFont type="icon-AiProviderLogo" width={94} height={20} />
      <span className="text-[10px] text-secondary">提供AI能力支持</span>
    </footer>
  );
}
