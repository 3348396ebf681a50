import { Checkbox } from 'antd';
import type { ReactNode } from 'react';
import { IconFont, type IconId } from '@/ui/IconFont';
import { changeSettings } from '../edits';
import { agreesWith, inkOn, PALETTE, type ToolSettings, WHITE } from '../model/settings';
import { useToolSettingStore } from '../stores';

const SIZE_CHOICES = [
  { index: 0, name: '小', dot: 6, letter: 8 },
  { index: 1, name: '中', dot: 10, letter: 12 },
  { index: 2, name: '大', dot: 16, letter: 18 },
] as const;

const FAINT = 'text-black *:opacity-[.12] dark:text-white dark:*:opacity-25';

interface ChoiceProps {
  name: string;
  /** What a click sets. The choice shows as chosen while the settings agree with it. */
  sets: Partial<ToolSettings>;
  chosen?: boolean;
  /** The colour classes while it is not chosen. */
  idle?: string;
  children: ReactNode;
}

function Choice({ name, sets, chosen, idle = '', children }: ChoiceProps) {
  const agrees = useToolSettingStore((settings) => agreesWith(settings, sets));
  const isChosen = chosen ?? agrees;
  return (
    <button
      type="button"
      aria-label={name}
      aria-pressed={isChosen}
      tabIndex={-1}
      className={`flex h-[26px] w-[26px] items-center justify-center rounded-md hover:bg-black/[.06] dark:hover:bg-white/10 ${isChosen ? 'text-[#1B77FF]' : idle}`}
      // The focus stays where it is: a text being typed can be restyled without ending it.
      onMouseDown={(event) => event.preventDefault()}
      onClick={() => changeSettings(sets)}
    >
      {children}
    </button>
  );
}

function IconChoice({ icon, ...choice }: Omit<ChoiceProps, 'children'> & { icon: IconId }) {
  return (
    <Choice {...choice}>
      <IconFont type={icon} size={20} />
    </Choice>
  );
}

export function SizePicker({ alsoSets }: { alsoSets?: Partial<ToolSettings> }) {
  return (
    <div className="flex">
      {SIZE_CHOICES.map(({ index, name, dot }) => (
        <Choice key={index} name={name} sets={{ size: index, ...alsoSets }} idle={FAINT}>
          <span className="rounded-full bg-current" style={{ width: dot, height: dot }} />
        </Choice>
      ))}
    </div>
  );
}

export function FontSizePicker() {
  return (
    <div className="flex">
      {SIZE_CHOICES.map(({ index, name, letter }) => (
        <Choice key={index} name={name} sets={{ fontSize: index }} idle={FAINT}>
          {/* The view box crops the icon's margin, so that the letter itself has the size. */}
          <IconFont
            type="icon-Text_Tools_Outlined"
            size={letter}
            viewBox="2 2 20 20"
            strokeWidth={3}
          />
        </Choice>
      ))}
    </div>
  );
}

export function Palette() {
  const current = useToolSettingStore((settings) => settings.color);
  return (
    <div className="flex">
      {PALETTE.map((color) => (
        <Choice key={color} name={color} sets={{ color }}>
          <span
            className={`flex h-[18px] w-[18px] items-center justify-center rounded ${color === WHITE ? 'border border-black/10' : ''}`}
            style={{ background: color, color: inkOn(color) }}
          >
            {color === current && (
              <IconFont type="icon-Check_Tools_Outlined" size={14} strokeWidth={3} />
            )}
          </span>
        </Choice>
      ))}
    </div>
  );
}

function Switch({ label, setting }: { label: string; setting: 'isRound' | 'isFilled' }) {
  const isOn = useToolSettingStore((settings) => settings[setting]);
  return (
    <Checkbox checked={isOn} onChange={() => changeSettings({ [setting]: !isOn })}>
      {label}
    </Checkbox>
  );
}

export function EllipseSwitches() {
  return <Switch label="实心" setting="isFilled" />;
}

export function RectSwitches() {
  return (
    <div className="flex">
      <Switch label="圆角" setting="isRound" />
      <EllipseSwitches />
    </div>
  );
}

export function MosaicModePicker() {
  return (
    <div className="flex gap-2">
      <IconChoice name="像素化" icon="icon-Mosaic_Tools_Outlined" sets={{ mosaicMode: 'mosaic' }} />
      <IconChoice
        name="模糊"
        icon="icon-Gaussianblur_Tools_Outlined"
        sets={{ mosaicMode: 'gaussianblur' }}
      />
    </div>
  );
}

export function MosaicBrushPicker() {
  const isMosaicRect = useToolSettingStore((settings) => settings.isMosaicRect);
  return (
    <div className="flex gap-2.5">
      <SizePicker alsoSets={{ isMosaicRect: false }} />
      <IconChoice
        name="框选"
        icon="icon-Dimensions_Tools_Outlined"
        sets={{ isMosaicRect: !isMosaicRect }}
        chosen={isMosaicRect}
      />
    </div>
  );
}

export function HighlightOutlinePicker() {
  return (
    <div className="flex gap-2">
      <IconChoice
        name="方形"
        icon="icon-Square_Tools_Outlined"
        sets={{ highLightStroke: 'rect' }}
      />
      <IconChoice
        name="圆形"
        icon="icon-Circle_Tools_Outlined"
        sets={{ highLightStroke: 'ellipse' }}
      />
      <IconChoice
        name="圆角矩形"
        icon="icon-Rectangle_Tools_Outlined"
        sets={{ highLightStroke: 'roundRect' }}
      />
    </div>
  );
}
