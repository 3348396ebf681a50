import type { MosaicMode, ToolSettings } from './settings';
import { ToolType } from './tools';

/** How the picture is made unreadable; `level` runs from 1 to 10. */
export interface Effect {
  mode: MosaicMode;
  level: number;
}

export function mosaicEffect({ mosaicMode, mosaicPixel }: ToolSettings): Effect {
  return { mode: mosaicMode, level: mosaicPixel };
}

export function veilEffect({ highLightBlur }: ToolSettings): Effect {
  return { mode: 'gaussianblur', level: highLightBlur };
}

export function effectOf(tool: ToolType, settings: ToolSettings): Effect | null {
  if (tool === ToolType.Mosaic) return mosaicEffect(settings);
  return tool === ToolType.HighLight ? veilEffect(settings) : null;
}
