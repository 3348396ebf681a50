import { InputNumber } from 'antd';
import { useState } from 'react';
import { enterMarkerNumber } from '../edits';
import { findCmp } from '../model/drawing';
import { MAX_MARKER_NUMBER, toMarkerNumber } from '../model/marker';
import { CmpType } from '../model/shapes';
import { useCmpStore, useEditorAppStore, useToolSettingStore } from '../stores';

/** The number of the selected marker, or else of the next one. */
export function MarkerNumberField() {
  const currentSerialId = useEditorAppStore((state) => state.currentSerialId);
  const marker = useCmpStore((drawing) => findCmp(drawing, currentSerialId));
  const next = useToolSettingStore((settings) => settings.serialNumber);
  // An emptied field counts as 1, but must stay empty for the digits that follow.
  const [isEmptied, setEmptied] = useState(false);
  const shown = toMarkerNumber(marker?.type === CmpType.SerialNumber ? marker.number : next);

  return (
    <div className="flex items-center gap-1.5 whitespace-nowrap text-xs">
      {'序号: '}
      <InputNumber
        aria-label="序号"
        size="small"
        className="w-14"
        min={1}
        max={MAX_MARKER_NUMBER}
        precision={0}
        value={isEmptied ? null : shown}
        onChange={(input) => {
          setEmptied(input === null);
          enterMarkerNumber(input);
        }}
        onBlur={() => setEmptied(false)}
        onPressEnter={(event) => (event.target as HTMLElement).blur()}
      />
    </div>
  );
}
