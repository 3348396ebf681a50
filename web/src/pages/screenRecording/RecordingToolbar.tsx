import { Button } from 'antd';
import type { Size } from '@/bridge';
import { RegionToolbar, ToolbarDivider, useScreenStore } from '@/selection';
import { IconButton } from '@/ui/IconButton';
import { IconFont } from '@/ui/IconFont';
import { ChoiceControl } from './ChoiceControl';
import { resetAndQuit, startRecording } from './panel';
import { SizeInput } from './SizeInput';
import { SoundControl } from './SoundControl';
import {
  ASPECT_RATIOS,
  CLARITIES,
  changeSettings,
  FORMATS,
  PROPORTIONS,
  type Proportion,
  useRecordingSettingStore,
} from './settings';
import { withAspectRatio } from './sizing';

function setAspectRatio(proportion: Proportion, page: Size): void {
  changeSettings({ proportion });
  const ratio = ASPECT_RATIOS[proportion];
  const { bounds, setBounds } = useScreenStore.getState();
  if (ratio) setBounds(withAspectRatio(bounds, ratio, page));
}

export function RecordingToolbar({ page }: { page: Size }) {
  const settings = useRecordingSettingStore();

  return (
    <RegionToolbar page={page}>
      <SizeInput name="宽" side="width" page={page} />
      <SizeInput name="高" side="height" page={page} />
      <ChoiceControl
        name="比例"
        value={settings.proportion}
        choices={PROPORTIONS}
        onChoose={(proportion) => setAspectRatio(proportion, page)}
      />
      <ToolbarDivider />
      <ChoiceControl
        name="清晰度"
        value={settings.clarity}
        choices={CLARITIES}
        onChoose={(clarity) => changeSettings({ clarity })}
      />
      <ChoiceControl
        name="格式"
        value={settings.format}
        choices={FORMATS}
        onChoose={(format) => changeSettings({ format })}
      />
      <ToolbarDivider />
      <SoundControl />
      <ToolbarDivider />
      <Button
        type="primary"
        className="h-7 gap-1 rounded-lg px-2.5"
        icon={<IconFont type="icon-ScreenrecordingOutlined" size={18} className="!block" />}
        onClick={startRecording}
      >
        开始录制
      </Button>
      <IconButton
        icon="icon-Close_Tools_Outlined"
        label="关闭"
        size={28}
        iconSize={20}
        onClick={resetAndQuit}
      />
    </RegionToolbar>
  );
}
