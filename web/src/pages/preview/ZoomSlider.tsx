import { ThinSlider } from '@/ui/ThinSlider';
import { setScale, usePreviewImageStore } from './previewStore';
import { percentLabel, scaleAt, sliderPosition } from './zoom';

export function ZoomSlider() {
  const scale = usePreviewImageStore((state) => state.scale);
  return (
    <div className="flex items-center gap-2">
      <ThinSlider
        label="缩放"
        length={120}
        thickness={4}
        min={0}
        max={1}
        step={0.005}
        value={sliderPosition(scale)}
        onChange={(position) => setScale(scaleAt(position))}
      />
      <output className="w-10 text-center text-xs tabular-nums">{percentLabel(scale)}</output>
    </div>
  );
}
