import { describe, expect, it } from 'vitest';
import { applyStyle, DEFAULT_TEXT_CONFIG, formValues, limitText, scaleConfig } from './textConfig';
import { hexToRgba, layoutText } from './textLayout';

const measures = { advances: [10, 20, 30], inkHeight: 20 };
const decorated = {
  ...DEFAULT_TEXT_CONFIG,
  enableShadow: true,
  enableBackground: true,
  shadow: { ...DEFAULT_TEXT_CONFIG.shadow, offsetX: -40 },
};

describe('layoutText', () => {
  it('makes room for the stroke around and between the letters', () => {
    const layout = layoutText(DEFAULT_TEXT_CONFIG, measures);
    expect(layout.width).toBeCloseTo(60 + 2 * 1.8 + 2);
    expect(layout).toMatchObject({ height: 34, start: 1, middle: 17 });
  });

  it('centres the background when the shadow needs more room than the padding', () => {
    const layout = layoutText({ ...decorated, enableStroke: false }, measures);
    expect(layout).toMatchObject({ width: 100, height: 48, start: 20 });
    expect(layout.box).toEqual({ x: 12, y: 0, width: 76, height: 48 });
  });

  it('doubles with the scale', () => {
    const plain = layoutText(decorated, measures);
    const doubled = layoutText(scaleConfig(decorated, 2), {
      advances: [20, 40, 60],
      inkHeight: 40,
    });
    expect([doubled.width, doubled.height]).toEqual([2 * plain.width, 2 * plain.height]);
  });
});

it('cuts a text at 100 characters, never inside one, and keeps its blanks', () => {
  const family = '👨‍👩‍👧';
  expect(limitText(family.repeat(120))).toBe(family.repeat(100));
  expect(limitText('two ')).toBe('two ');
});

it("applies a style to the user's text and size; the form drops its gradient", () => {
  const gradient = { angle: 0, startColor: '#ff0000', endColor: '#0000ff' };
  const styled = applyStyle(
    { ...decorated, text: 'mine', fontSize: 48 },
    { text: 'sample', fontSize: 12, fill: { color: '#ff0000', mode: 'gradient', gradient } },
  );
  expect(styled).toMatchObject({ text: 'mine', fontSize: 48, enableShadow: false });
  expect(styled.fill.gradient).toEqual(gradient);
  expect(formValues(styled).fill).toEqual({ color: '#ff0000' });
});

it.each([
  ['#FF000080', undefined, `rgba(255, 0, 0, ${128 / 255})`],
  ['#FF000080', 0.3, 'rgba(255, 0, 0, 0.3)'],
  ['0a0b0c', undefined, 'rgba(10, 11, 12, 1)'],
])('hexToRgba reads %s with the opacity %s', (color, opacity, rgba) => {
  expect(hexToRgba(color, opacity)).toBe(rgba);
});
