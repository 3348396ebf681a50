import { test } from 'vitest';
import { Annotator, at } from '../tests/e2e/annotator';
import { until } from '../tests/e2e/harness';
import { median, report, timed } from './runner';

const SHAPES = 50;
const FRAMES = 120;

const user = await Annotator.start(1, { x: 0, y: 0, width: 1919, height: 1079 });

/** Drags a new filled rectangle across the picture: the time from each pointer move to its frame on screen. */
async function frameTime(): Promise<number> {
  await user.choose('矩形', '#027FFF', '实心');
  await user.drag(at(20, 400), at(220, 600));
  const times: number[] = [];
  await user.drag(at(100, 500), at(110, 500), async () => {
    for (let frame = 1; frame <= FRAMES; frame++) {
      const x = 110 + frame * 12;
      await user.desktop.moveTo(at(x, 500));
      const leadingEdge = async () => `${await user.shownAt(at(x + 114, 450))}` === '2,127,255';
      times.push(await timed(() => until('the next frame', leadingEdge, { interval: 0 })));
    }
  });
  await user.choose('实心');
  return median(times);
}

test('frame time while dragging a shape', async () => {
  await user.begin('矩形');
  const empty = await frameTime();

  await user.begin('马赛克', '模糊', '框选');
  await user.drag(at(300, 300), at(1700, 700));
  for (const [column, tool] of ['矩形', '椭圆', '箭头', '画笔', '矩形'].entries()) {
    await user.choose(tool, '#F22B24');
    for (let i = 0; i < SHAPES / 5; i++) {
      const x = 310 + (i * 5 + column) * 27;
      await user.drag(at(x, 250), at(x + 8, 650));
    }
  }
  // With the blur and the first rectangle: no drag may have moved a shape instead of drawing one.
  await user.app.logged('genCmp存在开始创建', SHAPES + 2);
  const crowded = await frameTime();

  report('dragging a shape over an empty 1080p selection', empty, 'ms');
  report(`the same over ${SHAPES} shapes and a blur`, crowded, 'ms');
  report('crowded against empty', crowded / empty, 'x', 2);
});
