import type { PointerEvent } from 'react';
import { useTrackDrag } from '../useTrackDrag';
import { MAIN_SPEEDS, SPEED_STOPS, speedAt, speedPercent, stopPercent } from './speedStops';

const MARKS = SPEED_STOPS.map((speed, index) => ({
  left: `${stopPercent(index)}%`,
  height: MAIN_SPEEDS.includes(speed) ? 14 : 8,
}));

interface Props {
  speed: number;
  onChange(speed: number): void;
}

export function SpeedSlider({ speed, onChange }: Props) {
  const { trackRef, follow } = useTrackDrag();
  const choose = (percent: number) => onChange(speedAt(percent));
  const press = (event: PointerEvent) => choose(follow(event, choose));

  return (
    <div className="mx-3 pt-6">
      <div ref={trackRef} className="relative h-4 cursor-pointer" onPointerDown={press}>
        {MARKS.map((mark) => (
          <span
            key={mark.left}
            className="absolute inset-y-0 my-auto w-px bg-black/25 dark:bg-white/25"
            style={mark}
          />
        ))}
        <div
          className="-top-px -ml-[5px] absolute flex h-[18px] w-2.5 justify-center rounded-sm bg-[#1b77ff]"
          style={{ left: `${speedPercent(speed)}%` }}
        >
          <span className="absolute bottom-5 text-[#1b77ff] text-xs">{speed}x</span>
        </div>
      </div>
      <div className="relative mt-1.5 h-4 text-xs">
        {MAIN_SPEEDS.map((main) => (
          <button
            key={main}
            type="button"
            className={`-translate-x-1/2 absolute outline-none ${main === speed ? 'text-[#1b77ff]' : 'text-secondary'}`}
            style={{ left: `${speedPercent(main)}%` }}
            onClick={() => onChange(main)}
          >
            {`${main}x`}
          </button>
        ))}
      </div>
    </div>
  );
}
