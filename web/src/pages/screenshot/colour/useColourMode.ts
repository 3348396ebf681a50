import { useEffect, useState } from 'react';
import { type ColorPickerMode, store, useEvent } from '@/bridge';

/** The format of colour values, which all windows share. */
export function useColourMode(): ColorPickerMode {
  const [mode, setMode] = useState<ColorPickerMode>('hex');

  useEffect(() => {
    store.get('color_picker_mode').then((stored) => {
      if (stored) setMode(stored);
      else store.set('color_picker_mode', 'hex');
    });
  }, []);
  useEvent('switch_color_picker_mode', setMode, { anyTarget: true });

  return mode;
}
