import { ThinSlider } from '@/ui/ThinSlider';
import { changeSettings } from '../edits';
import { LEVELS } from '../model/settings';
import { useToolSettingStore } from '../stores';

interface Props {
  label: string;
  value: number;
  min: number;
  max: number;
  unit?: string;
  onChange(value: number): void;
}

function LabelledSlider({ unit = '', ...slider }: Props) {
  const widest = `${slider.max}${unit}`;
  return (
    <div className="flex items-center gap-3 whitespace-nowrap text-xs">
      {slider.label}
      <ThinSlider {...slider} length={80} thickness={2} />
      <span className="tabular-nums" style={{ minWidth: `${widest.length + 0.5}ch` }}>
        {`${slider.value}${unit}`}
      </span>
    </div>
  );
}

function LevelSlider({
  label,
  setting,
}: {
  label: string;
  setting: 'mosaicPixel' | 'highLightBlur';
}) {
  const level = useToolSettingStore((settings) => settings[setting]);
  return (
    <LabelledSlider
      label={label}
      value={level}
      {...LEVELS}
      onChange={(value) => changeSettings({ [setting]: value })}
    />
  );
}

export function MosaicSlider() {
  return <LevelSlider label="像素" setting="mosaicPixel" />;
}

export function HighlightBlurSlider() {
  return <LevelSlider label="高斯模糊" setting="highLightBlur" />;
}

export function HighlightOpacitySlider() {
  const opacity = useToolSettingStore((settings) => settings.highLightOpacity);
  return (
    <LabelledSlider
      label="不透明度"
      value={Math.round(opacity * 100)}
      min={0}
      max={100}
      unit="%"
      onChange={(percent) => changeSettings({ highLightOpacity: percent / 100 })}
    />
  );
}
