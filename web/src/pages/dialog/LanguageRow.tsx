import { Button, Select } from 'antd';
import { store } from '@/bridge';
import { IconFont } from '@/ui/IconFont';

const DEFAULT_LANGUAGE = '中文（简体）';

const LANGUAGES = Object.entries({
  [DEFAULT_LANGUAGE]: DEFAULT_LANGUAGE,
  '中文（繁體）': '中文（繁體）',
  英文: 'English（英文）',
  日语: '日本語（日语）',
  韩语: '한국어（韩语）',
  法语: 'Français（法语）',
  德语: 'Deutsch（德语）',
  西班牙语: 'Español（西班牙语）',
  意大利语: 'Italiano（意大利语）',
  葡萄牙语: 'Português（葡萄牙语）',
  俄语: 'Русский（俄语）',
}).map(([value, label]) => ({ value, label }));

export async function getStoreTranslateTarget(): Promise<string> {
  const stored = await store.get('translate_target');
  if (!stored) await store.set('translate_target', DEFAULT_LANGUAGE);
  return stored || DEFAULT_LANGUAGE;
}

export function LanguageRow({
  value,
  onChange,
}: {
  value: string;
  onChange: (language: string) => void;
}) {
  function choose(language: string) {
    onChange(language);
    store.set('translate_target', language);
  }

  return (
    <div className="flex items-center gap-2">
      <Button disabled color="default" variant="filled" className="!border-0 flex-1">
        自动识别
      </Button>
      <IconFont type="icon-SwapOutlined" className="text-secondary" />
      <Select
        aria-label="目标语言"
        variant="filled"
        className="w-[200px]"
        listHeight={126}
        options={LANGUAGES}
        value={value}
        onChange={choose}
      />
    </div>
  );
}
