import { AutoComplete, Select } from 'antd';
import { useEffect, useState } from 'react';
import { defaultWeight, type FontDescriptor, fontCatalogue } from './fonts';
import { DEFAULT_TEXT_CONFIG, type TextConfig } from './textConfig';

const FONT_SIZES = [10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 36, 48, 64, 72, 96, 144, 288];

/** Offered when the service has no fonts; the renderer then falls back on the system's. */
const SYSTEM_FONT = { value: DEFAULT_TEXT_CONFIG.fontFamily, label: '系统字体' };
const SYSTEM_WEIGHTS = ['Regular', 'Bold'];

const optionsOf = (values: (string | number)[]) => values.map((value) => ({ value: `${value}` }));

interface Props {
  config: TextConfig;
  onChange(fields: Partial<TextConfig>): void;
}

export function FontFields({ config, onChange }: Props) {
  const [fonts, setFonts] = useState<FontDescriptor[]>();
  useEffect(() => {
    fontCatalogue().then(setFonts);
  }, []);
  const fontNamed = (family: string) => fonts?.find(({ name }) => name === family);

  return (
    <>
      <Select
        aria-label="字体"
        placeholder="选择字体"
        loading={!fonts}
        value={config.fontFamily}
        options={
          fonts?.length === 0 ? [SYSTEM_FONT] : optionsOf(fonts?.map(({ name }) => name) ?? [])
        }
        onChange={(fontFamily) =>
          onChange({ fontFamily, fontWeight: defaultWeight(fontNamed(fontFamily)) })
        }
      />
      <div className="flex gap-2">
        <Select
          aria-label="字重"
          placeholder="字重"
          className="flex-1"
          value={config.fontWeight}
          options={optionsOf(fontNamed(config.fontFamily)?.weights ?? SYSTEM_WEIGHTS)}
          onChange={(fontWeight) => onChange({ fontWeight })}
        />
        <AutoComplete
          aria-label="字号"
          placeholder="字号"
          className="flex-1"
          value={config.fontSize ? String(config.fontSize) : ''}
          options={optionsOf(FONT_SIZES)}
          onChange={(size) => onChange({ fontSize: Math.max(0, Number(size)) || 0 })}
        />
      </div>
    </>
  );
}
