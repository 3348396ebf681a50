import { beforeAll, describe, expect, test } from 'vitest';
import { Annotator, at, BLUE, RED, scaled } from './annotator';
import { type Colour, Picture, type Point, type Rect } from './harness';

const box = (x: number, y: number, width: number, height: number): Rect => ({
  x,
  y,
  width,
  height,
});

function meanOf(picture: Picture): Colour {
  const count = picture.width * picture.height;
  const mean = (channel: number) =>
    Math.round(
      picture.rgba.reduce((sum, value, i) => (i % 4 === channel ? sum + value : sum), 0) / count,
    );
  return [mean(0), mean(1), mean(2)];
}

/** The largest step between neighbours in a row; the wallpaper's is 70. */
function roughness({ rgba, width }: Picture): number {
  return rgba.reduce(
    (most, value, i) =>
      i % (width * 4) < 4 ? most : Math.max(most, Math.abs(value - rgba[i - 4])),
    0,
  );
}

describe.each([1, 2])('at scale %i', (scale) => {
  let user: Annotator;
  beforeAll(async () => {
    user = await Annotator.start(scale);
  });

  const colourAt = (picture: Picture, { x, y }: Point) =>
    picture.colourAt(at(x * scale, y * scale));
  const part = (picture: Picture, area: Rect) => picture.crop(scaled(area, scale));

  test('each tool lands where it was drawn, in its colour and width, without handles', async () => {
    await user.begin('矩形');
    await user.drag(at(140, 120), at(20, 20));
    await user.choose('椭圆', '#027FFF', '中', '实心');
    await user.drag(at(180, 20), at(300, 120));
    await user.choose('箭头');
    await user.drag(at(340, 70), at(460, 70));
    await user.choose('文字', '#F22B24', '大');
    await user.click(at(40, 240));
    await user.write('HI');
    await user.choose('序号');
    await user.click(at(300, 240));
    await user.panel.find({ css: 'textarea:focus' });
    await user.choose('画笔');
    await user.drag(at(500, 70), at(620, 70));
    // The last stroke is still selected.
    const result = await user.copy();

    expect(user.changedIn(result, box(0, 0, 160, 160))).toEqual(box(20, 20, 120, 100));
    expect(user.changedIn(result, box(60, 10, 20, 60))).toEqual(box(60, 20, 20, 3));
    expect(colourAt(result, at(80, 21))).toEqual(RED);
    expect(user.changedIn(result, box(20, 20, 2, 2)), 'the rounded corner').toBeNull();

    expect(user.changedIn(result, box(160, 0, 160, 160))).toEqual(box(180, 20, 120, 100));
    expect(colourAt(result, at(240, 70))).toEqual(BLUE);

    expect(user.changedIn(result, box(320, 0, 80, 160))).toEqual(box(340, 67, 60, 6));
    expect(user.changedIn(result, box(420, 0, 60, 160))?.height, 'the head').toBeGreaterThan(20);
    expect(user.changedIn(result, box(461, 0, 30, 160))).toBeNull();
    expect(colourAt(result, at(445, 70))).toEqual(BLUE);

    expect(user.changedIn(result, box(480, 0, 320, 160))).toEqual(box(497, 67, 126, 6));
    expect(colourAt(result, at(560, 70))).toEqual(RED);

    const letters = user.changedIn(result, box(0, 160, 200, 200));
    expect(letters?.x).toBeCloseTo(40, -1);
    expect(letters?.height).toBeCloseTo(27, -1);
    expect(part(result, box(0, 160, 200, 200)).rgba.includes(Buffer.from([...RED, 255]))).toBe(
      true,
    );

    expect(user.changedIn(result, box(200, 160, 600, 200)), 'only the circle').toEqual(
      box(276, 216, 48, 48),
    );
    expect(colourAt(result, at(282, 240))).toEqual(RED);
  });

  test('a mosaic shows the means of its blocks, and a blur nothing sharp', async () => {
    await user.begin('马赛克', '大');
    await user.drag(at(50, 200), at(250, 200));
    await user.choose('框选');
    await user.drag(at(50, 50), at(150, 100));
    await user.click(at(700, 20));
    await user.choose('模糊');
    await user.drag(at(400, 50), at(600, 150));
    const result = await user.copy();

    expect(user.changedIn(result, box(0, 0, 300, 150))).toEqual(box(50, 50, 100, 50));
    const band = user.changedIn(result, box(100, 150, 100, 150));
    expect(band?.y).toBeCloseTo(177.5, -0.1);
    expect(band?.height).toBeCloseTo(45, -0.4);

    // Blocks are 25 picture pixels wide whatever the scale. The last one lies off the stroke's line.
    for (const corner of [at(50, 50), at(125, 75), at(100, 200)]) {
      const block = box(corner.x * scale, corner.y * scale, 25, 25);
      const covered = result.crop({ ...block, height: 22 });
      expect(covered.differences(Picture.solid(25, 22, meanOf(user.original.crop(block))))).toBe(0);
    }
    expect(roughness(part(result, box(400, 50, 200, 100)))).toBeLessThan(8);
  });

  test('a highlight keeps its inside, dims the rest, and wipes out no earlier shape', async () => {
    await user.begin('画笔', '#F22B24');
    await user.drag(at(500, 70), at(620, 70));
    await user.choose('高亮', '方形');
    await user.drag(at(100, 100), at(300, 200));
    const result = await user.copy();

    expect(user.changedIn(result, box(100, 100, 200, 100))).toBeNull();
    for (const outside of [box(0, 0, 800, 50), box(300, 100, 500, 260), box(0, 100, 100, 100)]) {
      expect(Math.max(...meanOf(part(result, outside)))).toBeLessThan(125);
      expect(roughness(part(result, outside))).toBeLessThan(8);
    }
    const [red, green] = colourAt(result, at(560, 70));
    expect(red - green, 'the dimmed stroke').toBeCloseTo((RED[0] - RED[1]) / 2, -1);
  });
});
