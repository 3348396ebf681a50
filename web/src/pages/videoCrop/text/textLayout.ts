import type { TextConfig } from './textConfig';

export interface TextMeasures {
  /** The width of each grapheme. */
  advances: number[];
  inkHeight: number;
}

/** Where everything of a text image goes, in CSS pixels. */
export function layoutText(config: TextConfig, { advances, inkHeight }: TextMeasures) {
  const { shadow, background } = config;
  const stroke = config.enableStroke ? Math.max(0, config.stroke.width) : 0;
  // Without the extra room a letter's stroke would run into its neighbour.
  const spacing = 0.9 * stroke;
  const textWidth = advances.reduce((sum, advance) => sum + advance + spacing, -spacing);
  const textHeight = Math.max(config.fontSize, 1.2 * inkHeight);

  const paddingX = config.enableBackground ? background.paddingHorizontal : 0;
  const paddingY = config.enableBackground ? background.paddingVertical : 0;
  const marginX = Math.max(paddingX, config.enableShadow ? Math.abs(shadow.offsetX) / 2 : 0);
  const marginY = Math.max(paddingY, config.enableShadow ? Math.abs(shadow.offsetY) / 2 : 0);

  const width = textWidth + 2 * marginX + stroke;
  const height = textHeight + 2 * marginY + stroke;
  const inset = { x: marginX - paddingX, y: marginY - paddingY };
  return {
    width,
    height,
    stroke,
    spacing,
    start: marginX + stroke / 2,
    middle: height / 2,
    box: { ...inset, width: width - 2 * inset.x, height: height - 2 * inset.y },
  };
}

export type TextLayout = ReturnType<typeof layoutText>;

export function hexToRgba(color: string, opacity?: number): string {
  const digits = color.replace('#', '');
  const byte = (index: number) => Number.parseInt(digits.slice(2 * index, 2 * index + 2), 16);
  const alpha = opacity ?? (digits.length >= 8 ? byte(3) / 255 : 1);
  return `rgba(${byte(0)}, ${byte(1)}, ${byte(2)}, ${alpha})`;
}
