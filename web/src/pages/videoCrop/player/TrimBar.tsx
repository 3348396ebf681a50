import { type PointerEvent, useState } from 'react';
import { useVideoStore } from '../stores';
import { useTrackDrag } from '../useTrackDrag';
import { dragGrip, excludesPart, formatTime, type TrimGrip, timeAt } from './trim';

const HANDLES = [
  { grip: 'start', label: '开始时间', className: 'right-full rounded-l' },
  { grip: 'end', label: '结束时间', className: 'left-full rounded-r' },
] as const;

const SHADE = 'absolute inset-y-0 bg-[rgba(68,68,68,0.3)]';

/** The trim handles and the play head. The track leaves room for a handle at each end. */
export function TrimBar({ onSeek }: { onSeek(percent: number): void }) {
  const { trim, percent, totalDuration } = useVideoStore();
  const { trackRef, follow } = useTrackDrag();
  const [dragging, setDragging] = useState(false);

  function moveGrip(grip: TrimGrip, to: number) {
    const before = useVideoStore.getState();
    const { trim, position } = dragGrip(before.trim, grip, to);
    useVideoStore.setState({ trim, cropAdjusted: before.cropAdjusted || excludesPart(trim) });
    onSeek(position);
  }

  function press(event: PointerEvent, grip: TrimGrip) {
    event.stopPropagation();
    if (event.button !== 0) return;
    setDragging(true);
    const pressedAt = follow(
      event,
      (to) => moveGrip(grip, to),
      () => setDragging(false),
    );
    moveGrip(grip, grip === 'playhead' ? pressedAt : trim[grip]);
  }

  return (
    <div
      ref={trackRef}
      className="absolute inset-x-3 inset-y-0 cursor-pointer"
      onPointerDown={(event) => press(event, 'playhead')}
    >
      <div className={`${SHADE} -left-3`} style={{ right: `${100 - trim.start}%` }} />
      <div className={`${SHADE} -right-3`} style={{ left: `${trim.end}%` }} />
      <div
        className="absolute inset-y-0 border-[#FFDC00] border-y-[3px]"
        style={{ left: `${trim.start}%`, right: `${100 - trim.end}%` }}
      >
        {HANDLES.map(({ grip, label, className }) => (
          <button
            key={grip}
            type="button"
            aria-label={label}
            className={`-inset-y-[3px] absolute flex w-3 cursor-ew-resize items-center justify-center bg-[#FFDC00] outline-none ${className}`}
            onPointerDown={(event) => press(event, grip)}
          >
            <span className="h-3 w-1 border-black/60 border-x" />
          </button>
        ))}
      </div>
      <div
        className="pointer-events-none absolute inset-y-0 w-px bg-[#ff0000]"
        style={{ left: `${percent}%` }}
      >
        {dragging && (
          <div
            role="tooltip"
            className="-top-[42px] -translate-x-1/2 absolute rounded-md bg-[#282D32] px-2 py-1.5 text-white text-xs tabular-nums"
          >
            {formatTime(timeAt(percent, totalDuration))}
            <span className="-bottom-1 -ml-1 absolute left-1/2 h-2 w-2 rotate-45 bg-inherit" />
          </div>
        )}
      </div>
    </div>
  );
}
