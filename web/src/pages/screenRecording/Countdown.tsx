import { useEffect, useState } from 'react';
import type { Size } from '@/bridge';
import { keepInside, rectStyle, useMonitorOf, useScreenStore } from '@/selection';

const STEPS_PER_SECOND = 10;
const STEPS = 3 * STEPS_PER_SECOND;
const CIRCLE = { width: 150, height: 150 };
const LINK = 'cursor-pointer hover:text-white/70';

interface CountdownProps {
  page: Size;
  /** Called with the seconds that were counted, also when the user skips the rest. */
  onEnd(seconds: number): void;
  onCancel(): void;
}

export function Countdown({ page, onEnd, onCancel }: CountdownProps) {
  const region = useScreenStore((state) => state.bounds);
  const centred = {
    x: region.x + (region.width - CIRCLE.width) / 2,
    y: region.y + (region.height - CIRCLE.height) / 2,
  };
  // Over a small region at the screen's edge, its buttons would be out of reach.
  const corner = keepInside(centred, CIRCLE, useMonitorOf(region, page));
  const [steps, setSteps] = useState(0);
  const seconds = steps / STEPS_PER_SECOND;
  const isOver = steps === STEPS;

  useEffect(() => {
    const timer = setInterval(
      () => setSteps((done) => Math.min(done + 1, STEPS)),
      1000 / STEPS_PER_SECOND,
    );
    return () => clearInterval(timer);
  }, []);
  useEffect(() => {
    if (isOver) onEnd(seconds);
  }, [isOver, onEnd, seconds]);

  return (
    <div
      className="fixed z-[101] flex flex-col items-center justify-center gap-2 rounded-full bg-black/45 text-white"
      style={rectStyle({ ...corner, ...CIRCLE })}
    >
      <div role="timer" className="text-[64px] font-bold leading-none">
        {Math.max(1, Math.ceil((STEPS - steps) / STEPS_PER_SECOND))}
      </div>
      <div className="flex items-center gap-2 text-xs">
        <button type="button" className={LINK} onClick={onCancel}>
          取消
        </button>
        <div className="h-3 w-px bg-white/45" />
        <button type="button" className={LINK} onClick={() => onEnd(seconds)}>
          跳过
        </button>
      </div>
    </div>
  );
}
