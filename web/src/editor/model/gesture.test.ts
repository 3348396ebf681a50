import { describe, expect, it } from 'vitest';
import { shapeOf } from './gesture';
import { DEFAULT_SETTINGS, type ToolSettings } from './settings';
import { ToolType } from './tools';

const at = (x: number, y: number) => ({ x, y });
const start = at(100, 100);

function drag(
  tool: ToolType,
  trail = [at(70, 130), at(40, 60)],
  shift = false,
  settings: Partial<ToolSettings> = {},
) {
  return shapeOf({ id: 'a', tool, start, trail, shift }, { ...DEFAULT_SETTINGS, ...settings }, 800);
}

describe('shapeOf', () => {
  it('spans a box whichever way the pointer went', () => {
    const box = { x: 40, y: 60, width: 60, height: 40 };
    for (const tool of [ToolType.Rect, ToolType.Ellipse, ToolType.HighLight, ToolType.Mosaic]) {
      expect(drag(tool, undefined, false, { isMosaicRect: true })).toMatchObject({ box });
    }
  });

  it('squares rectangles and straightens strokes with Shift', () => {
    expect(drag(ToolType.Rect, [at(140, 110)], true)).toMatchObject({
      box: { ...start, width: 40, height: 40 },
    });
    expect(drag(ToolType.Pen, undefined, true)).toMatchObject({ points: [start, at(40, 60)] });
  });

  it('gives the mosaic brush the whole trail and five times the stroke width', () => {
    expect(drag(ToolType.Mosaic, undefined, false, { size: 1 })).toMatchObject({
      points: [start, at(70, 130), at(40, 60)],
      bandWidth: 30,
    });
  });

  it('draws nothing for a click or a trembling hand, but keeps a stroke that came full circle', () => {
    for (const tool of [
      ToolType.Rect,
      ToolType.Arrow,
      ToolType.Pen,
      ToolType.Mosaic,
      ToolType.HighLight,
    ]) {
      expect(drag(tool, [])).toBeNull();
      expect(drag(tool, [at(101, 101)])).toBeNull();
    }
    expect(drag(ToolType.Arrow, [at(150, 150), start])).toBeNull();
    expect(drag(ToolType.Pen, [at(150, 150), start])).not.toBeNull();
  });

  it('keeps a marker where it was pressed, and places none after 99', () => {
    expect(drag(ToolType.SerialNumber, undefined, false, { serialNumber: 99 })).toMatchObject({
      center: start,
      number: 99,
    });
    expect(drag(ToolType.SerialNumber, [], false, { serialNumber: 100 })).toBeNull();
  });
});
