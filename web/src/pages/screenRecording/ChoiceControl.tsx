import { useToolbarRoomBelow } from '@/selection';
import { Dropdown, TOOLBAR_GAP } from './Dropdown';
import { OptionButton } from './OptionButton';

const ROOM_NEEDED = 90;

interface ChoiceControlProps<Value extends string> {
  name: string;
  value: Value;
  choices: readonly Value[];
  onChoose(value: Value): void;
}

/** A setting of the toolbar with a few values, offered side by side. */
export function ChoiceControl<Value extends string>({
  name,
  value,
  choices,
  onChoose,
}: ChoiceControlProps<Value>) {
  const above = useToolbarRoomBelow() < ROOM_NEEDED;

  return (
    <Dropdown name={name} label={value.toUpperCase()} above={above} gap={TOOLBAR_GAP}>
      {(close) => (
        <div className="flex gap-3">
          {choices.map((choice) => (
            <OptionButton
              key={choice}
              chosen={choice === value}
              className="w-[52px] p-0"
              onClick={() => {
                onChoose(choice);
                close();
              }}
            >
              {choice.toUpperCase()}
            </OptionButton>
          ))}
        </div>
      )}
    </Dropdown>
  );
}
