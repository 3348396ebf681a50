import { ColorField, Effect, NumberField, Row } from './fields';
import type { TextConfig } from './textConfig';

interface Props {
  config: TextConfig;
  onChange(fields: Partial<TextConfig>): void;
}

type Group = 'stroke' | 'shadow' | 'background';

export function EffectFields({ config, onChange }: Props) {
  const bind = <G extends Group, Key extends keyof TextConfig[G]>(group: G, key: Key) => ({
    value: config[group][key],
    onChange: (value: TextConfig[G][Key]) =>
      onChange({ [group]: { ...config[group], [key]: value } }),
  });

  return (
    <>
      <Effect
        label="描边"
        value={config.enableStroke}
        onChange={(enableStroke) => onChange({ enableStroke })}
      >
        <ColorField label="颜色" {...bind('stroke', 'color')} />
        <Row label="粗细">
          <NumberField label="粗细" {...bind('stroke', 'width')} />
        </Row>
      </Effect>
      <Effect
        label="阴影"
        value={config.enableShadow}
        onChange={(enableShadow) => onChange({ enableShadow })}
      >
        <ColorField label="颜色" {...bind('shadow', 'color')} />
        <Row label="位置">
          <NumberField label="水平位置" prefix="x" min={-100} {...bind('shadow', 'offsetX')} />
          <NumberField label="垂直位置" prefix="y" min={-100} {...bind('shadow', 'offsetY')} />
        </Row>
        <Row label="模糊">
          <NumberField label="模糊" {...bind('shadow', 'blur')} />
        </Row>
      </Effect>
      <Effect
        label="背景"
        value={config.enableBackground}
        onChange={(enableBackground) => onChange({ enableBackground })}
      >
        <ColorField label="颜色" {...bind('background', 'color')} />
        <Row label="边距">
          <NumberField label="水平边距" prefix="↔" {...bind('background', 'paddingHorizontal')} />
          <NumberField label="垂直边距" prefix="↕" {...bind('background', 'paddingVertical')} />
        </Row>
        <Row label="圆角">
          <NumberField label="圆角" max={Infinity} {...bind('background', 'borderRadius')} />
        </Row>
      </Effect>
    </>
  );
}
