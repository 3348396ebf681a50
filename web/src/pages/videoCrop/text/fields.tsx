import { Checkbox, ColorPicker, InputNumber } from 'antd';
import type { ReactNode } from 'react';

interface FieldProps<Value> {
  label: string;
  value: Value;
  onChange(value: Value): void;
}

export function Row({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex items-center gap-2">
      <span className="w-10 shrink-0 text-secondary">{label}</span>
      {children}
    </div>
  );
}

export function ColorField({ label, value, onChange }: FieldProps<string>) {
  return (
    <Row label={label}>
      <ColorPicker
        value={value}
        format="hex"
        disabledFormat
        className="flex-1 justify-start"
        showText={(color) =>
          `${color.toHex().slice(0, 6).toUpperCase()} ${Math.round(color.toRgb().a * 100)}%`
        }
        onChange={(color) => onChange(color.toHexString())}
      />
    </Row>
  );
}

interface NumberProps extends FieldProps<number> {
  min?: number;
  max?: number;
  prefix?: string;
}

export function NumberField({ label, onChange, min = 0, max = 100, ...input }: NumberProps) {
  return (
    <InputNumber
      {...input}
      aria-label={label}
      min={min}
      max={max}
      className="min-w-0 flex-1"
      onChange={(value) => onChange(value ?? 0)}
    />
  );
}

/** A checkbox over the controls of an effect, which show only while it is on. */
export function Effect({
  label,
  value,
  onChange,
  children,
}: FieldProps<boolean> & { children: ReactNode }) {
  return (
    <section className="hairline flex flex-col gap-2 border-t pt-3">
      <Checkbox
        checked={value}
        className="self-start"
        onChange={({ target }) => onChange(target.checked)}
      >
        {label}
      </Checkbox>
      {value && children}
    </section>
  );
}
