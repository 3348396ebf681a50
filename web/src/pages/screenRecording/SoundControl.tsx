import type { AudioDevice } from '@/bridge';
import { ToolbarDivider, useToolbarRoomBelow } from '@/selection';
import { IconButton } from '@/ui/IconButton';
import { IconFont, type IconId } from '@/ui/IconFont';
import { Dropdown, TOOLBAR_GAP } from './Dropdown';
import { OptionButton } from './OptionButton';
import { useRecordingPanelStore } from './panel';
import { changeSettings, NO_MICROPHONE, useRecordingSettingStore } from './settings';

const ROOM_NEEDED = 160;

interface Option<Value> {
  text: string;
  value: Value;
}

const SPEAKER_OPTIONS: Option<boolean>[] = [
  { text: '录制系统声音', value: true },
  { text: '不录制系统声音', value: false },
];

function microphoneOptions(devices: AudioDevice[]): Option<number>[] {
  return [
    ...devices.map(({ index, name, is_default }) => ({
      text: is_default ? `${name} (默认)` : name,
      value: index,
    })),
    { text: '禁用', value: NO_MICROPHONE },
  ];
}

function preferredMicrophone(devices: AudioDevice[]): number {
  return (devices.find((device) => device.is_default) ?? devices[0])?.index ?? NO_MICROPHONE;
}

export function SoundControl() {
  const { microphone, speaker } = useRecordingSettingStore();
  const devices = useRecordingPanelStore((state) => state.microphoneDevices);
  const above = useToolbarRoomBelow() < ROOM_NEEDED;
  const hasMicrophone = microphone !== NO_MICROPHONE;
  const label = (
    <>
      <IconFont
        type={speaker || hasMicrophone ? 'icon-SoundOutlined' : 'icon-SoundoffOutlined'}
        size={18}
      />
      声音
    </>
  );

  return (
    <Dropdown name="声音" label={label} width={92} above={above} gap={TOOLBAR_GAP}>
      {() => (
        <div className="flex w-[398px] items-center justify-between">
          <SoundSource
            name="麦克风"
            icon={hasMicrophone ? 'icon-VoiceinputOutlined' : 'icon-VoiceinputoffOutlined'}
            options={microphoneOptions(devices)}
            value={microphone}
            toggled={hasMicrophone ? NO_MICROPHONE : preferredMicrophone(devices)}
            onChoose={(chosen) => changeSettings({ microphone: chosen })}
            listWidth={248}
            above={above}
          />
          <ToolbarDivider />
          <SoundSource
            name="扬声器"
            icon={speaker ? 'icon-SoundOutlined' : 'icon-SoundoffOutlined'}
            options={SPEAKER_OPTIONS}
            value={speaker}
            toggled={!speaker}
            onChoose={(chosen) => changeSettings({ speaker: chosen })}
            listWidth={138}
            above={above}
          />
        </div>
      )}
    </Dropdown>
  );
}

interface SoundSourceProps<Value> {
  name: string;
  icon: IconId;
  options: Option<Value>[];
  value: Value;
  /** What a click on the icon chooses. */
  toggled: Value;
  onChoose(value: Value): void;
  listWidth: number;
  above: boolean;
}

function SoundSource<Value>({
  name,
  icon,
  options,
  value,
  toggled,
  onChoose,
  listWidth,
  above,
}: SoundSourceProps<Value>) {
  const prompt = `选择${name}`;
  const label = (
    <span className="truncate">
      {options.find((option) => option.value === value)?.text ?? prompt}
    </span>
  );

  return (
    <div className="flex items-center gap-1">
      <IconButton
        icon={icon}
        label={name}
        tooltip={null}
        size={28}
        iconSize={18}
        onClick={() => onChoose(toggled)}
      />
      <Dropdown name={prompt} label={label} width={156} above={above} gap={16}>
        {(close) => (
          <div
            className="flex max-h-[126px] flex-col gap-1 overflow-y-auto"
            style={{ width: listWidth }}
          >
            {options.map((option) => (
              <OptionButton
                key={option.text}
                chosen={option.value === value}
                title={option.text}
                className="justify-between gap-1 px-2"
                onClick={() => {
                  onChoose(option.value);
                  close();
                }}
              >
                <span className="truncate">{option.text}</span>
                {option.value === value && <IconFont type="icon-Check_Tools_Outlined" />}
              </OptionButton>
            ))}
          </div>
        )}
      </Dropdown>
    </div>
  );
}
