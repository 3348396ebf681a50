import { beforeEach, describe, expect, it } from 'vitest';
import {
  addShape,
  changeSettings,
  deleteSelectedShape,
  enterMarkerNumber,
  setShapeText,
  undoLastStep,
} from './edits';
import { editCmp, HistoryType } from './model/drawing';
import { shapeOf } from './model/gesture';
import { wheelChange } from './model/restyle';
import { DEFAULT_SETTINGS } from './model/settings';
import { type Cmp, CmpType } from './model/shapes';
import { ToolType } from './model/tools';
import { collectUsedTools } from './model/usedTools';
import {
  resetEditorStores,
  selectedCmp,
  useCmpStore,
  useEditorAppStore,
  useToolSettingStore,
} from './stores';

const BLUE = '#027FFF';
const cmps = () => useCmpStore.getState().cmps;
const steps = () => useCmpStore.getState().history.length;
const nextNumber = () => useToolSettingStore.getState().serialNumber;

/** Draws a shape and leaves it selected. */
function draw(tool: ToolType): Cmp {
  const gesture = {
    id: `shape ${steps()}`,
    tool,
    start: { x: 10, y: 10 },
    trail: [{ x: 60, y: 40 }],
    shift: false,
  };
  const cmp = shapeOf(gesture, useToolSettingStore.getState(), 800) as Cmp;
  addShape(cmp);
  useEditorAppStore.setState({ selectedId: cmp.id });
  return cmp;
}

function moveSelected(place: Partial<Cmp>): void {
  useCmpStore.setState((drawing) =>
    editCmp(drawing, HistoryType.Move, { ...selectedCmp(), ...place } as Cmp),
  );
}

beforeEach(() => {
  resetEditorStores();
  useToolSettingStore.setState(DEFAULT_SETTINGS);
});

describe('undo', () => {
  it('does not let a recolouring bring back a move that was undone', () => {
    const rect = draw(ToolType.Rect);
    moveSelected({ box: { x: 200, y: 200, width: 50, height: 30 } });
    undoLastStep();
    changeSettings({ color: BLUE });
    expect(cmps()).toEqual([{ ...rect, color: BLUE }]);
  });

  it('brings a deleted shape back as it was, at its place in the stack', () => {
    const highlight = draw(ToolType.HighLight);
    const arrow = draw(ToolType.Arrow);
    useEditorAppStore.setState({ selectedId: highlight.id });
    deleteSelectedShape();
    changeSettings({ highLightStroke: 'ellipse' });
    undoLastStep();
    expect(cmps()).toEqual([highlight, arrow]);
  });

  it('keeps later typing and a strengthened redaction when an earlier move is undone', () => {
    const text = draw(ToolType.Text);
    moveSelected({ origin: { x: 200, y: 200 } });
    setShapeText(text.id, 'abc');
    undoLastStep();
    expect(cmps()).toEqual([{ ...text, text: 'abc' }]);

    changeSettings({ isMosaicRect: true });
    const area = draw(ToolType.Mosaic);
    moveSelected({ box: { x: 200, y: 200, width: 50, height: 30 } });
    changeSettings({ mosaicPixel: 9 });
    undoLastStep();
    expect(selectedCmp()).toEqual({ ...area, effect: { mode: 'mosaic', level: 9 } });
  });
});

describe('restyling', () => {
  it.each([
    [ToolType.Rect, { isRound: false }, { isRound: false }],
    [ToolType.Ellipse, { isFilled: true }, { isFilled: true }],
    [
      ToolType.Arrow,
      { startArrow: 'mark', endArrow: 'mark' },
      { startArrow: 'mark', endArrow: 'mark' },
    ],
    [ToolType.Pen, { size: 2 }, { strokeWidth: 9 }],
    [ToolType.Text, { fontSize: 1 }, { fontSize: 24 }],
    [ToolType.SerialNumber, { size: 1 }, { diameter: 48, fontSize: 24 }],
  ] as const)('changes a shape of tool %i by %o in one step', (tool, change, result) => {
    const cmp = draw(tool);
    changeSettings(change);
    expect(cmps()).toEqual([{ ...cmp, ...result }]);
    expect(steps()).toBe(2);
  });

  it.each([
    [ToolType.Rect, { size: 0 }],
    [ToolType.Arrow, { isFilled: true }],
    [ToolType.HighLight, { color: BLUE }],
    [ToolType.Mosaic, { size: 2 }],
  ] as const)('adds no step when a shape of tool %i looks the same after %o', (tool, change) => {
    const cmp = draw(tool);
    changeSettings(change);
    expect(cmps()).toEqual([cmp]);
    expect(steps()).toBe(1);
  });

  it('stops the wheel at the ends of each range', () => {
    const top = {
      ...DEFAULT_SETTINGS,
      fontSize: 2,
      highLightOpacity: 0.95,
      mosaicPixel: 1,
    } as const;
    expect(wheelChange(CmpType.Text, 1, top)).toEqual({ fontSize: 2 });
    expect(wheelChange(CmpType.HighLight, 1, top)).toEqual({ highLightOpacity: 1 });
    expect(wheelChange(CmpType.Mosaic, -1, top)).toEqual({ mosaicPixel: 1 });
    expect(wheelChange(CmpType.Arrow, -1, top)).toEqual({ size: 0 });
  });
});

describe('marker numbers', () => {
  it('renumbers the selected circle, and counts on from a higher number only', () => {
    const [, , third] = [1, 2, 3].map(() => draw(ToolType.SerialNumber));
    useEditorAppStore.setState({ currentSerialId: third.id });
    enterMarkerNumber(50);
    expect(cmps()).toMatchObject([{ number: 1 }, { number: 2 }, { number: 50 }]);
    enterMarkerNumber(null);
    expect(selectedCmp()).toMatchObject({ number: 1 });
    expect(nextNumber()).toBe(51);
  });

  it('uses up a number for an undeleted marker, and starts each editor at 1', () => {
    const marker = draw(ToolType.SerialNumber);
    setShapeText(marker.id, 'abc');
    deleteSelectedShape();
    undoLastStep();
    expect(cmps()).toMatchObject([{ number: 1, text: 'abc' }]);
    expect(nextNumber()).toBe(3);
    resetEditorStores();
    expect(nextNumber()).toBe(1);
  });
});

it('reports each tool once, in a fixed order', () => {
  const shapes = [ToolType.SerialNumber, ToolType.Rect, ToolType.Rect].map(draw);
  expect(collectUsedTools(shapes)).toBe('rect,serialnumber,text');
});
