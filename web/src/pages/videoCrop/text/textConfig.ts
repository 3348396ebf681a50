export interface Gradient {
  angle: number;
  startColor: string;
  endColor: string;
}

/** Gradients and opacities come from ready-made styles only; the form has no control for them. */
export interface Paint {
  color: string;
  mode?: string;
  gradient?: Gradient;
}

export interface TextConfig {
  text: string;
  fontFamily: string;
  fontWeight: string;
  fontSize: number;
  fill: Paint;
  enableStroke: boolean;
  stroke: Paint & { width: number };
  enableShadow: boolean;
  shadow: { color: string; offsetX: number; offsetY: number; blur: number; opacity?: number };
  enableBackground: boolean;
  background: Paint & {
    paddingHorizontal: number;
    paddingVertical: number;
    borderRadius: number;
    opacity?: number;
  };
}

export type TextStyle = {
  [Key in keyof TextConfig]?: TextConfig[Key] extends object
    ? Partial<TextConfig[Key]>
    : TextConfig[Key];
};

export const DEFAULT_TEXT_CONFIG: TextConfig = {
  text: '',
  fontFamily: '思源黑体',
  fontWeight: 'Regular',
  fontSize: 32,
  fill: { color: '#000000' },
  enableStroke: true,
  stroke: { color: '#ffffff', width: 2 },
  enableShadow: false,
  shadow: { color: '#00000080', offsetX: 4, offsetY: 4, blur: 10 },
  enableBackground: false,
  background: { color: '#00000080', paddingHorizontal: 8, paddingVertical: 8, borderRadius: 8 },
};

const LONGEST_TEXT = 100;

/** What a reader takes for characters: an emoji or an accented letter is one. */
export function graphemes(text: string): string[] {
  return Array.from(new Intl.Segmenter().segment(text), ({ segment }) => segment);
}

export function limitText(text: string): string {
  return graphemes(text).slice(0, LONGEST_TEXT).join('');
}

/** A ready-made style over the user's text and size. It shows only the effects that it names. */
export function applyStyle(current: TextConfig, style: TextStyle): TextConfig {
  const { fill, stroke, shadow, background } = DEFAULT_TEXT_CONFIG;
  return {
    ...current,
    enableStroke: false,
    enableShadow: false,
    enableBackground: false,
    ...style,
    text: current.text,
    fontSize: current.fontSize,
    fill: { ...fill, ...style.fill },
    stroke: { ...stroke, ...style.stroke },
    shadow: { ...shadow, ...style.shadow },
    background: { ...background, ...style.background },
  };
}

/** The settings without what the form cannot show. */
export function formValues(config: TextConfig): TextConfig {
  const { color, offsetX, offsetY, blur } = config.shadow;
  const { paddingHorizontal, paddingVertical, borderRadius } = config.background;
  return {
    ...config,
    fill: { color: config.fill.color },
    stroke: { color: config.stroke.color, width: config.stroke.width },
    shadow: { color, offsetX, offsetY, blur },
    background: {
      color: config.background.color,
      paddingHorizontal,
      paddingVertical,
      borderRadius,
    },
  };
}

export function scaleConfig(config: TextConfig, scale: number): TextConfig {
  const { stroke, shadow, background } = config;
  return {
    ...config,
    fontSize: Math.round(config.fontSize * scale),
    stroke: { ...stroke, width: stroke.width * scale },
    shadow: {
      ...shadow,
      offsetX: shadow.offsetX * scale,
      offsetY: shadow.offsetY * scale,
      blur: shadow.blur * scale,
    },
    background: {
      ...background,
      paddingHorizontal: background.paddingHorizontal * scale,
      paddingVertical: background.paddingVertical * scale,
      borderRadius: background.borderRadius * scale,
    },
  };
}
