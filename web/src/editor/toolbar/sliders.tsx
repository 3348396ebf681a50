import type { PointerEvent } from 'react';
import { clamp, useDrag } from '@/selection';
import { changeSettings } from '../edits';
import { LEVELS } from '../model/settings';
import { useToolSettingStore } from '../stores';

const TRACK_LENGTH = 80;

interface Props {
  label: string;
  value: number;
  min: number;
  max: number;
  unit?: string;
  onChange(value: number): void;
}

/** A slider over whole numbers. It never takes the focus, so that the keys stay shortcuts. */
function Slider({ label, value, min, max, unit = '', onChange }: Props) {
  const startDrag = useDrag();
  const filled = ((value - min) / (max - min)) * TRACK_LENGTH;

  const onPointerDown = (event: PointerEvent) => {
    const pressed = event.clientX - event.currentTarget.getBoundingClientRect().left;
    const slideTo = (x: number) =>
      onChange(min + Math.round(clamp(x / TRACK_LENGTH, 0, 1) * (max - min)));
    slideTo(pressed);
    startDrag(event, { move: (delta) => slideTo(pressed + delta.x) });
  };

  return (
    <div className="flex items-center gap-3 whitespace-nowrap text-xs">
      {label}
      <div
        role="slider"
        aria-label={label}
        aria-valuenow={value}
        aria-valuemin={min}
        aria-valuemax={max}
        tabIndex={-1}
        className="relative flex h-6 cursor-pointer items-center"
        style={{ width: TRACK_LENGTH }}
        onMouseDown={(event) => event.preventDefault()}
        onPointerDown={onPointerDown}
      >
        <div className="h-0.5 bg-[#1B77FF]" style={{ width: filled }} />
        <div className="h-0.5 flex-1 bg-black/[.12] dark:bg-white/25" />
        <div
          className="absolute -ml-1 h-3.5 w-2 rounded-sm bg-[#1B77FF]"
          style={{ left: filled }}
        />
      </div>
      <span className="tabular-nums" style={{ minWidth: `${`${max}${unit}`.length + 0.5}ch` }}>
        {value}
        {unit}
      </span>
    </div>
  );
}

export function MosaicSlider() {
  const value = useToolSettingStore((settings) => settings.mosaicPixel);
  return (
    <Slider
      label="像素"
      value={value}
      {...LEVELS}
      onChange={(mosaicPixel) => changeSettings({ mosaicPixel })}
    />
  );
}

export function HighlightBlurSlider() {
  const value = useToolSettingStore((settings) => settings.highLightBlur);
  return (
    <Slider
      label="高斯模糊"
      value={value}
      {...LEVELS}
      onChange={(highLightBlur) => changeSettings({ highLightBlur })}
    />
  );
}

export function HighlightOpacitySlider() {
  const opacity = useToolSettingStore((settings) => settings.highLightOpacity);
  return (
    <Slider
      label="不透明度"
      value={Math.round(opacity * 100)}
      min={0}
      max={100}
      unit="%"
      onChange={(percent) => changeSettings({ highLightOpacity: percent / 100 })}
    />
  );
}
