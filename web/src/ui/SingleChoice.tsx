import { Checkbox } from 'antd';

export interface Choice<Value> {
  label: string;
  value: Value;
}

interface Props<Value> {
  choices: Choice<Value>[];
  value: Value;
  onChoose: (choice: Choice<Value>) => void;
}

/** Checkboxes of which exactly one is ticked. */
export function SingleChoice<Value>({ choices, value, onChoose }: Props<Value>) {
  return choices.map((choice) => (
    <Checkbox
      key={choice.label}
      className="mr-2"
      checked={choice.value === value}
      onChange={({ target }) => target.checked && onChoose(choice)}
    >
      {choice.label}
    </Checkbox>
  ));
}
