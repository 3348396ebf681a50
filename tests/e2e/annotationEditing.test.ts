import { expect, test } from 'vitest';
import { Annotator, at, BLUE, RED } from './annotator';
import { Picture, type Point } from './harness';

const user = await Annotator.start();
const { desktop } = user;

const expectShown = (point: Point, colour = user.original.colourAt(point)) =>
  expect.poll(() => user.shownAt(point)).toEqual(colour);
const numberField = () => user.panel.page.$eval('input[aria-label=序号]', (input) => input.value);
const activeTool = () =>
  user.panel.page.$eval('.screenshots-button-checked', (button) => button.ariaLabel);

test('draw, move, resize, restyle and delete are undone step by step', async () => {
  const [first, moved, grown] = [at(100, 60), at(300, 160), at(380, 230)];
  await user.begin('画笔', '#F22B24', '矩形', '实心');
  await user.drag(at(50, 30), at(150, 90));
  await user.drag(first, moved);
  await user.drag(at(350, 190), at(420, 260));
  await user.choose('#027FFF');
  await expectShown(grown, BLUE);
  await desktop.press('BackSpace');
  await expectShown(grown);

  await desktop.press('ctrl+z');
  await expectShown(grown, BLUE);
  await user.choose('撤销');
  await expectShown(grown, RED);
  await desktop.press('ctrl+z');
  await expectShown(grown);
  await expectShown(moved, RED);
  await desktop.press('ctrl+z');
  await expectShown(first, RED);
  await expectShown(moved);
  await desktop.press('ctrl+z');
  await user.panel.find({ css: '.screenshots-button-disabled', text: '撤销' });
  await user.choose('实心');

  const result = await user.copy(() => user.click(at(600, 300), 2));
  expect(result.differences(user.original)).toBe(0);
});

test('strokes and arrows keep their place through dragging, the wheel and a double click', async () => {
  await user.begin('画笔', '#F22B24', '小');
  await user.drag(at(50, 50), at(250, 50));
  // This one starts on the first, and draws instead of moving it.
  await user.drag(at(100, 50), at(100, 100));
  await user.drag(at(200, 50), at(200, 150));
  await desktop.wheel('up');
  await expectShown(at(120, 152), RED);
  await user.click(at(120, 150), 2);

  await user.choose('箭头');
  await user.drag(at(400, 50), at(500, 50));
  await user.drag(at(450, 50), at(450, 150));
  await user.drag(at(400, 150), at(350, 150));
  await user.choose('#027FFF');
  const result = await user.copy();

  expect(user.changedIn(result, { x: 0, y: 120, width: 300, height: 100 })).toEqual({
    x: 47,
    y: 147,
    width: 206,
    height: 6,
  });
  expect(result.colourAt(at(100, 75))).toEqual(RED);
  expect(user.changedIn(result, { x: 300, y: 0, width: 150, height: 300 })).toEqual({
    x: 350,
    y: 147,
    width: 100,
    height: 6,
  });
  expect(result.colourAt(at(360, 150))).toEqual(BLUE);
});

test('text takes an input method and line breaks, refuses emoji, and can be reopened', async () => {
  await user.begin('文字');
  await user.click(at(100, 100));
  await user.write('1s');
  const inputMethod = await user.panel.page.createCDPSession();
  await desktop.press('Return');
  await expect.poll(() => user.panel.page.$eval('textarea', (box) => box.value)).toBe('1s\n');
  await inputMethod.send('Input.imeSetComposition', {
    text: 'zhongwen',
    selectionStart: 8,
    selectionEnd: 8,
  });
  await inputMethod.send('Input.insertText', { text: '中文😀' });
  await user.click(at(600, 300));
  await expect.poll(() => user.panel.has({ css: 'textarea' })).toBe(false);

  await user.click(at(105, 100), 2);
  await user.panel.find({ css: 'textarea:focus' });
  expect(await user.panel.page.$eval('textarea', (box) => box.value)).toBe('1s\n中文');
  expect(user.changedIn(await user.copy())?.height).toBeGreaterThan(25);
});

test('a key that types a character beyond the first plane is refused whole', async () => {
  await user.begin('文字');
  await user.click(at(100, 100));
  await user.panel.find({ css: 'textarea:focus' });
  // Letters of the keyboard's own map around them: xdotool types anything else by changing the
  // map for each character, which a busy web view may read too late whatever the character.
  await desktop.type('ab😀cd👍ef');
  await expect.poll(() => user.panel.page.$eval('textarea', (box) => box.value)).toBe('abcdef');
  await desktop.press('Escape');
  await user.panel.gone();
});

test('Escape gives the capture up while a text or a number is being typed', async () => {
  const field = { css: 'input[aria-label=序号]' };
  await desktop.setClipboardText('untouched');
  await user.begin('文字');
  await user.click(at(100, 100));
  await user.write('7');
  await desktop.press('Escape');
  await user.panel.gone();

  await user.begin('序号');
  await user.click(at(100, 100));
  await user.panel.click(field);
  await desktop.press('ctrl+a', '3');
  await expect.poll(numberField).toBe('3');
  await desktop.press('Escape');
  await user.panel.gone();
  expect(await desktop.clipboardText()).toBe('untouched');
});

test('markers count up, are renumbered in the field, and come back with their label', async () => {
  await user.begin('序号', '#F22B24', '小');
  await user.click(at(100, 100));
  await user.write('abc');
  await user.click(at(700, 300));
  await user.click(at(100, 200));
  await expect.poll(numberField).toBe('3');
  await user.click(at(700, 300));

  await user.click(at(100, 100));
  await expect.poll(numberField).toBe('1');
  await user.panel.click({ css: 'input[aria-label=序号]' });
  await desktop.press('ctrl+a', 'BackSpace', '5', '0', 'Return');
  await expect.poll(numberField).toBe('50');
  await desktop.press('BackSpace');
  await expectShown(at(91, 100));
  expect(await numberField()).toBe('51');

  // With no shape selected, these keys would otherwise choose a tool and copy.
  await user.panel.click({ css: 'input[aria-label=序号]' });
  await desktop.press('ctrl+a', '2', '1', 'Return', 'ctrl+z');
  await expectShown(at(91, 100), RED);
  expect([await numberField(), await activeTool()]).toEqual(['22', '序号']);

  await user.drag(at(150, 100), at(150, 40));
  const result = await user.copy();
  expect(user.changedIn(result, { x: 0, y: 0, width: 400, height: 150 })).toMatchObject({
    x: 88,
    y: 23,
  });
  expect(result.colourAt(at(117, 78)), 'the connector').toEqual(RED);
  expect(user.changedIn(result, { x: 0, y: 150, width: 400, height: 100 })).toEqual({
    x: 88,
    y: 188,
    width: 24,
    height: 24,
  });
});

test('a key chosen in a tooltip is stored and works at once', async () => {
  await user.begin('矩形');
  await user.panel.hover('椭圆');
  await user.panel.click({ css: '.k-screenshot-tooltip .k-screenshot-select' });
  await user.panel.find({ css: '.k-screenshot-select-item-option-disabled', text: '1' });
  await user.panel.click({ css: '.k-screenshot-select-item-option', text: 'E' });
  await expect
    .poll(() => user.app.setting('appShortcuts'))
    .toContainEqual({ shortcut: 'KeyE', type: 'tools_shortcut_ellipse', isGlobal: false });
  await expect.poll(() => desktop.press('e').then(activeTool)).toBe('椭圆');
});

test('a redaction fails safe: opaque without its effect, and nothing is copied without its layer', async () => {
  await user.begin('矩形');
  const broken = await user.panel.page.evaluateHandle(() => {
    const { createPattern } = CanvasRenderingContext2D.prototype;
    const { toDataURL } = HTMLCanvasElement.prototype;
    // What the engine answers when it runs out of canvas memory.
    CanvasRenderingContext2D.prototype.createPattern = () => null;
    HTMLCanvasElement.prototype.toDataURL = () => 'data:,';
    return () => {
      CanvasRenderingContext2D.prototype.createPattern = createPattern;
      HTMLCanvasElement.prototype.toDataURL = toDataURL;
    };
  });
  await user.choose('马赛克', '框选');
  await user.drag(at(50, 200), at(150, 250));
  await desktop.setClipboardText('nothing copied');
  await user.choose('复制');
  await user.panel.find('标注导出失败，请重试');
  expect(await desktop.clipboardText()).toBe('nothing copied');

  await broken.evaluate((mend) => mend());
  const hidden = (await user.copy()).crop({ x: 50, y: 200, width: 100, height: 50 });
  expect(hidden.differences(Picture.solid(100, 50, [0, 0, 0]))).toBe(0);
});
