import type { SVGProps } from 'react';
import { ICONS, type IconId } from './icons';

export type { IconId };

interface Props extends Omit<SVGProps<SVGSVGElement>, 'ref'> {
  type: IconId;
  /** In pixels; the font size when left out. Wide glyphs also take `width` and `height`. */
  size?: number;
}

/** An icon in the colour of the text around it. */
export function IconFont({ type, size, className = '', ...svg }: Props) {
  const Glyph = ICONS[type];
  return (
    <Glyph
      width={size ?? '1em'}
      height={size ?? '1em'}
      strokeWidth={1.75}
      className={`inline-block shrink-0 align-middle ${className}`}
      {...svg}
    />
  );
}
