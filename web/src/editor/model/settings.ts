export type SizeIndex = 0 | 1 | 2;
export type ArrowHead = 'triangle' | 'arrow' | 'angle' | 'mark';
export type HighlightOutline = 'rect' | 'ellipse' | 'roundRect';
export type MosaicMode = 'mosaic' | 'gaussianblur';

/** What the option panels hold: the style of the next shape. */
export interface ToolSettings {
  size: SizeIndex;
  color: string;
  fontSize: SizeIndex;
  /** Darkness of the veil around the highlights, 0 to 1. */
  highLightOpacity: number;
  highLightBlur: number;
  highLightStroke: HighlightOutline;
  /** The number of the next marker. */
  serialNumber: number;
  isFilled: boolean;
  isRound: boolean;
  startArrow: ArrowHead | null;
  endArrow: ArrowHead;
  arrowDashPattern: readonly number[];
  isMosaicRect: boolean;
  mosaicMode: MosaicMode;
  mosaicPixel: number;
}

export const WHITE = '#FFFFFF';
export const PALETTE = [
  '#F22B24',
  '#027FFF',
  '#05A532',
  '#FFBE00',
  '#000000',
  '#999999',
  WHITE,
] as const;

export const SIZES = [
  { strokeWidth: 3, markerDiameter: 24, fontSize: 14 },
  { strokeWidth: 6, markerDiameter: 48, fontSize: 24 },
  { strokeWidth: 9, markerDiameter: 60, fontSize: 36 },
] as const;

/** The range of the mosaic strength and of the highlight blur. */
export const LEVELS = { min: 1, max: 10 } as const;

export const DEFAULT_SETTINGS: ToolSettings = {
  size: 0,
  color: PALETTE[0],
  fontSize: 0,
  highLightOpacity: 0.5,
  highLightBlur: 5,
  highLightStroke: 'roundRect',
  serialNumber: 1,
  isFilled: false,
  isRound: true,
  startArrow: null,
  endArrow: 'triangle',
  arrowDashPattern: [],
  isMosaicRect: false,
  mosaicMode: 'mosaic',
  mosaicPixel: 5,
};

/** The colour that stays readable on a palette colour. */
export function inkOn(color: string): string {
  return color === WHITE ? 'black' : 'white';
}

/** Whether making this change would leave the settings as they are. */
export function agreesWith(settings: ToolSettings, change: Partial<ToolSettings>): boolean {
  return JSON.stringify({ ...settings, ...change }) === JSON.stringify(settings);
}
