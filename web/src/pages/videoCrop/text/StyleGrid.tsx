import { useEffect, useState } from 'react';
import { listPresetStyles } from '@/services/api';
import { IconFont } from '@/ui/IconFont';
import { reportFailure } from '@/ui/reportFailure';
import type { TextStyle } from './textConfig';

export interface PresetStyle {
  key: string;
  name: string;
  /** The address of its thumbnail. */
  path: string;
  fontOptions?: TextStyle;
}

const PLACEHOLDERS = [1, 2, 3, 4, 5];

const tile = (highlighted: boolean) =>
  `flex aspect-square items-center justify-center overflow-hidden rounded-md bg-black/5 dark:bg-white/10 ${
    highlighted ? 'outline outline-2 outline-[#1B77FF]' : 'outline-none'
  }`;

async function requestStyles(): Promise<PresetStyle[]> {
  try {
    const records = (await listPresetStyles()) ?? [];
    return records.flatMap(({ styleJson }) => (styleJson ? [JSON.parse(styleJson)] : []));
  } catch (error) {
    reportFailure('获取预设样式失败')(error);
    return [];
  }
}

interface Props {
  highlighted?: PresetStyle;
  onChoose(style: PresetStyle): void;
}

/** The service's ready-made text styles. */
export function StyleGrid({ highlighted, onChoose }: Props) {
  const [styles, setStyles] = useState<PresetStyle[]>();
  useEffect(() => {
    requestStyles().then(setStyles);
  }, []);

  return (
    <div className="grid grid-cols-6 gap-2">
      <div className={tile(!highlighted)}>
        <IconFont type="icon-StopOutlined" size={20} className="text-secondary" />
      </div>
      {styles?.map((style) => (
        <button
          key={style.key}
          type="button"
          aria-label={style.name}
          aria-pressed={style === highlighted}
          className={tile(style === highlighted)}
          onClick={() => onChoose(style)}
        >
          <img src={style.path} alt="" className="h-full w-full object-contain" />
        </button>
      )) ?? PLACEHOLDERS.map((key) => <div key={key} className={`${tile(false)} animate-pulse`} />)}
    </div>
  );
}
