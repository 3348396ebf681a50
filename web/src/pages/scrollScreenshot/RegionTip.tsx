import { rectStyle, useSettledRegion } from '@/selection';
import { type Tip, useScrollPanelStore } from './panel';

const TIPS: Record<Tip | 'ready', string> = {
  ready: '点击开始滚动进行长截图',
  start: '将鼠标移入选区域后将开始滚动截图\n截图过程中请不要手动滚动',
  error: '拼接失败\n请停止滚动，并手动滚回中断的位置',
};

export function RegionTip() {
  const region = useSettledRegion();
  const tip = useScrollPanelStore(
    ({ tip, phase }) => tip ?? (phase === 'choosing' ? 'ready' : null),
  );

  if (!region || !tip) return null;
  return (
    <div
      className="pointer-events-none fixed z-[100] flex items-center justify-center"
      style={rectStyle(region)}
    >
      <p
        role="status"
        className="m-0 whitespace-pre rounded-lg bg-[#282D32] px-4 py-2 text-center leading-6 text-white"
      >
        {TIPS[tip]}
      </p>
    </div>
  );
}
