import { Input } from 'antd';
import { useState } from 'react';
import type { Size } from '@/bridge';
import { useScreenStore } from '@/selection';
import { ASPECT_RATIOS, useRecordingSettingStore } from './settings';
import { withTypedSide } from './sizing';

/** One side of the region, which takes the typed value on Enter or on leaving the field. */
export function SizeInput({ name, side, page }: { name: string; side: keyof Size; page: Size }) {
  const length = useScreenStore((state) => state.bounds[side]);
  const [typed, setTyped] = useState<string | null>(null);

  const apply = () => {
    if (typed === null) return;
    const { bounds, setBounds } = useScreenStore.getState();
    const ratio = ASPECT_RATIOS[useRecordingSettingStore.getState().proportion];
    setBounds(withTypedSide(bounds, side, typed, page, ratio));
    setTyped(null);
  };

  return (
    <div className="flex items-center">
      {name}：
      <Input
        aria-label={name}
        size="small"
        inputMode="numeric"
        className="h-7 w-14 text-center"
        value={typed ?? Math.round(length)}
        onChange={(event) => setTyped(event.target.value)}
        onFocus={(event) => event.target.select()}
        onBlur={apply}
        onPressEnter={apply}
      />
    </div>
  );
}
