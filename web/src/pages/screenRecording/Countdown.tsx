import { useEffect, useState } from 'react';
import { useScreenStore } from '@/selection';

const STEPS_PER_SECOND = 10;
const STEPS = 3 * STEPS_PER_SECOND;
const LINK = 'cursor-pointer hover:text-white/70';

interface CountdownProps {
  /** Called with the seconds that were counted, also when the user skips the rest. */
  onEnd(seconds: number): void;
  onCancel(): void;
}

export function Countdown({ onEnd, onCancel }: CountdownProps) {
  const { x, y, width, height } = useScreenStore((state) => state.bounds);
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
      className="fixed z-[101] flex h-[150px] w-[150px] -translate-x-1/2 -translate-y-1/2 flex-col items-center justify-center gap-2 rounded-full bg-black/45 text-white"
      style={{ left: x + width / 2, top: y + height / 2 }}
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
