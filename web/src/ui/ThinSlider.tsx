import { Slider, type SliderSingleProps } from 'antd';

interface Props extends Pick<SliderSingleProps, 'value' | 'min' | 'max' | 'step' | 'onChange'> {
  label: string;
  length: number;
  thickness: number;
}

/** The slider of the toolbars: a thin track with an upright thumb. */
export function ThinSlider({ label, length, thickness, ...range }: Props) {
  const line = { height: thickness, borderRadius: thickness / 2 };
  return (
    <Slider
      {...range}
      ariaLabelForHandle={label}
      tooltip={{ open: false }}
      className="!m-0 !flex !h-6 !p-0 items-center"
      style={{ width: length }}
      classNames={{
        rail: '!bg-black/[.12] dark:!bg-white/25',
        track: '!bg-[#1B77FF]',
        handle: '!top-auto !h-3.5 !w-2 rounded-sm bg-[#1B77FF] after:hidden',
      }}
      styles={{ rail: line, track: line }}
    />
  );
}
