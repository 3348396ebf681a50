import type { PointerEvent } from 'react';
import { useDrag } from '@/selection';
import { setScale, usePreviewImageStore } from './previewStore';
import { percentLabel, scaleAt, sliderPosition } from './zoom';

export function ZoomSlider() {
  const scale = usePreviewImageStore((state) => state.scale);
  const startDrag = useDrag();
  const filled = `${sliderPosition(scale) * 100}%`;

  const onPointerDown = (event: PointerEvent) => {
    const track = event.currentTarget.getBoundingClientRect();
    const pressedAt = event.clientX - track.left;
    setScale(scaleAt(pressedAt / track.width));
    startDrag(event, { move: (delta) => setScale(scaleAt((pressedAt + delta.x) / track.width)) });
  };

  return (
    <div className="flex items-center gap-2">
      <div
        id="zoom-slider"
        className="relative flex h-6 w-[120px] cursor-pointer items-center"
        onPointerDown={onPointerDown}
      >
        <div className="h-1 w-full rounded-full bg-black/10 dark:bg-white/20" />
        <div className="absolute h-1 rounded-full bg-[#1B77FF]" style={{ width: filled }} />
        <div
          className="-ml-1 absolute h-3.5 w-2 rounded-sm bg-white shadow ring-1 ring-black/15"
          style={{ left: filled }}
        />
      </div>
      <output className="w-10 text-center text-xs tabular-nums">{percentLabel(scale)}</output>
    </div>
  );
}
