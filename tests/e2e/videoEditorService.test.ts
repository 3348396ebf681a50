import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { expect, test } from 'vitest';
import { centre, launch, Picture, startDesktop, until } from './harness';
import { startService, success } from './harness/service';
import { colourNumber, ffmpeg, firstFrame, openEditor } from './harness/videoEditor';

const [RED, GREEN, BLUE] = [1, 2, 4];
const STICKER = Picture.solid(200, 100, [0, 0, 255]).encode();
const STICKER_NAMES = [
  ...['blue.png', 'cut.png', '../../escape.png'],
  ...Array.from({ length: 28 }, (_, index) => `${index}.png`),
];
const FONTS = [
  { name: '思源黑体', weights: ['Regular'], path: 'missing.ttf' },
  { name: 'Mono', weights: ['Light', 'Bold'], weightType: 'Multiple', value: 'M', suffix: 'ttf' },
  { name: 'Mono2', weights: ['Regular'], path: 'mono2.ttf' },
  { name: 'Mono3', weights: ['Regular'], path: 'mono3.ttf' },
  { name: 'Broken', weights: ['Regular'], path: 'broken.ttf' },
];

const gradient = { angle: 0, startColor: '#00ff00', endColor: '#0000ff' };
const STYLES = {
  红字: { fill: { color: '#ff0000' } },
  渐变: { enableBackground: true, background: { mode: 'gradient', gradient } },
};

// So that mixing up page and device pixels shows.
const SCALE = 1.5;

const desktop = await startDesktop({ scale: SCALE });
const service = await startService();
const { origin, routes } = service.standIn;
const monospace = readFileSync(
  `${await desktop.run('fc-match', '-f', '%{file}', 'DejaVu Sans Mono')}`,
);

// Held back by the test, as a slow network would.
let sendSecondPage = () => {};
const secondPage = new Promise<void>((resolve) => {
  sendSecondPage = resolve;
});

service.serve({
  'GET /fontApi/v1/list': () => success(FONTS.map((font) => ({ fontJson: JSON.stringify(font) }))),
  'GET /presetStyleApi/v1/list': () =>
    success(
      Object.entries(STYLES).map(([name, fontOptions]) => ({
        styleJson: JSON.stringify({
          key: name,
          name,
          path: `${origin}/stickers/style.png`,
          fontOptions,
        }),
      })),
    ),
  'GET /pasterApi/v1/categoryList': () =>
    success([
      { id: 1, name: '常用' },
      { id: 2, name: '故障' },
    ]),
  'POST /pasterApi/v1/pageQuery': async ({ body }, response) => {
    const { pageIndex, pageSize, categoryId } = JSON.parse(`${body}`);
    if (categoryId !== 1) return response.writeHead(500).end();
    if (pageIndex === 2) await secondPage;
    const records = STICKER_NAMES.slice((pageIndex - 1) * pageSize, pageIndex * pageSize).map(
      (name) => ({ name, url: `${origin}/stickers/${encodeURIComponent(name)}` }),
    );
    return success({ records, total: STICKER_NAMES.length });
  },
});
routes['GET /ai-screenshot/static/fonts/ttf/M-Light.ttf'] = () => monospace;
routes['GET /ai-screenshot/static/fonts/ttf/mono2.ttf'] = () => monospace;
routes['GET /ai-screenshot/static/fonts/ttf/mono3.ttf'] = () => monospace;
routes['GET /ai-screenshot/static/fonts/ttf/broken.ttf'] = () => 'no font at all';
routes['GET /stickers/*'] = () => STICKER;
routes['GET /stickers/cut.png'] = (_, response) => {
  response.writeHead(200, { 'Content-Length': STICKER.length });
  response.write(STICKER.subarray(0, 50), () => response.destroy());
};

const REPORTS = '/util-servlet/clientservice';
routes[`POST ${REPORTS}`] = () => '';

const clip = desktop.path('black.mp4');
await ffmpeg(desktop, '-f', 'lavfi', '-i', 'color=s=320x180:d=1', clip);
const app = await launch(desktop, { deployment: { ...service.deployment, analyticsHost: origin } });
const editor = await openEditor(app, clip);

function reportedContents() {
  return service.standIn.requestsTo(REPORTS).map(({ body }) => {
    const { content } = JSON.parse(new URLSearchParams(`${body}`).get('message') ?? '');
    return JSON.parse(decodeURIComponent(content));
  });
}

async function shows(colour: number, alt: string) {
  const picture = await desktop.screen.capture(await editor.find({ css: `img[alt="${alt}"]` }));
  const row = Array.from({ length: picture.width }, (_, x) => ({ x, y: picture.height >> 1 }));
  return row.some((point) => colourNumber(picture.colourAt(point)) === colour);
}

/** Adds ten letters in the font, which is monospaced: 0.6 em at 32 px, with the stroke's spacing. */
async function addInFont(letters: string, font: string) {
  const text = { css: `img[alt="${letters}"]` };
  await editor.click('请输入文本');
  await desktop.type(letters);
  await editor.click('添加');
  await editor.click(text);
  await editor.click('思源黑体');
  await editor.click(font);
  await expect.poll(async () => (await editor.find(text)).width / SCALE).toBeCloseTo(211, -1);
  return text;
}

test('a text takes a font and a style of the service, and so does its pasted copy', async () => {
  const text = await addInFont('iiiiiiiiii', 'Mono');
  await editor.find('Light');
  expect(readdirSync(app.path('Assets', 'ttf'))).toEqual(['M-Light.ttf']);

  await editor.click('渐变');
  await until('the start of the gradient', () => shows(GREEN, 'iiiiiiiiii'));
  expect(await shows(BLUE, 'iiiiiiiiii')).toBe(true);

  await editor.click('红字');
  await until('red letters', () => shows(RED, 'iiiiiiiiii'));

  await desktop.press('ctrl+c', 'ctrl+v');
  await editor.click('请输入文本');
  await desktop.type(' 2');
  // The picture is named for its text at once, and drawn anew a moment later, wider: until then
  // its toolbar is not yet where it goes, and a click on 删除 would land on 复制.
  const { width } = await editor.find(text);
  const copy = { css: 'img[alt="iiiiiiiiii 2"]' };
  await until('the edited copy drawn', async () => (await editor.find(copy)).width > width);
  await until('the edited copy in red', () => shows(RED, 'iiiiiiiiii 2'));
  expect(await editor.has(text)).toBe(true);

  await editor.click('删除');
  await editor.click(text);
  await desktop.press('BackSpace');
  await until('an empty board', async () => !(await editor.has({ css: '[aria-label=画板] img' })));
});

test('a font that cannot be kept is used all the same', async () => {
  const folder = app.path('Assets', 'ttf');
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(app.path('Assets'), { recursive: true });
  writeFileSync(folder, 'in the way of the font folder');
  await addInFont('llllllllll', 'Mono2');
  await app.logged('创建字体目录失败:');
  await editor.click('删除');
});

test('a cached font that is no font is fetched anew, and a download that is none is said so', async () => {
  const folder = app.path('Assets', 'ttf');
  rmSync(folder, { recursive: true, force: true });
  mkdirSync(folder, { recursive: true });
  writeFileSync(`${folder}/mono3.ttf`, 'a damaged download');
  await addInFont('mmmmmmmmmm', 'Mono3');
  expect(readFileSync(`${folder}/mono3.ttf`)).toEqual(monospace);

  // The chosen text's font, in the side panel.
  await editor.click('Mono3');
  await editor.saysWhile('字体 Broken 加载失败', () => editor.click('Broken'));
  expect(existsSync(`${folder}/broken.ttf`)).toBe(false);
  await editor.click('删除');
});

test('a sticker is downloaded once, and only whole and into its folder', async () => {
  await editor.click('添加贴纸');
  await editor.saysWhile('贴纸下载成功', () => editor.click('下载 blue.png'));
  await editor.click('blue.png');
  await until('the sticker on the board', () => shows(BLUE, '贴纸'));
  expect(await editor.find({ css: 'img[alt=贴纸]' })).toMatchObject({ width: 200, height: 100 });

  const downloads = service.standIn
    .requestsTo('/stickers/blue.png')
    .filter(({ query }) => query.size);
  expect(
    downloads.map(({ query, headers }) => [query.get('x-oss-process'), headers.accept]),
  ).toEqual([['image/format,png', 'image/png']]);

  await editor.click('cut.png');
  await editor.click('../../escape.png');
  await app.logged('添加贴纸失败:', 2);
  expect(readdirSync(app.path('Assets', 'overlays'))).toEqual(['blue.png']);
  expect(existsSync(app.path('escape.png'))).toBe(false);
});

/** Whether the sticker grid is scrolled as far as it goes. */
const isGridAtItsEnd = () =>
  editor.page.evaluate(() => {
    const grid = document.querySelector('[aria-label="0.png"]')?.closest('.overflow-y-auto');
    return !!grid && grid.scrollTop + grid.clientHeight >= grid.scrollHeight - 1;
  });

/** Long enough for the engine to take the next turn of the wheel for a scroll of its own. */
const WHEEL_AT_REST_MS = 1000;

test('stickers come a page at a time, even to a wheel that waited at the end, and a failing category says so', async () => {
  await desktop.moveTo(centre(await editor.find('0.png')));
  await until('the end of the first page', async () => {
    await desktop.wheel('down', 5);
    return isGridAtItsEnd();
  });
  // The user waits there for the next page and turns the wheel on as it comes.
  await sleep(WHEEL_AT_REST_MS);
  await desktop.wheel('down');
  sendSecondPage();
  await until(
    'the last page',
    async () => {
      await desktop.wheel('down', 5);
      return editor.has('没有更多贴纸了');
    },
    { interval: 300 },
  );
  const pages = service.posted('/pasterApi/v1/pageQuery').map(({ pageIndex }) => pageIndex);
  expect(pages).toEqual([1, 2, 3]);

  await editor.saysWhile('获取贴纸失败', () => editor.click('故障'));
  expect(await editor.text()).not.toContain('上传');
});

test('an icon, which only the page can read, is exported, and the use is reported', async () => {
  const icon = desktop.path('red.ico');
  await ffmpeg(desktop, '-i', Picture.solid(64, 64, [255, 0, 0]).write(`${icon}.png`), icon);
  await editor.click('常用');
  await editor.find('上传');
  await editor.saysWhile('自定义贴纸上传成功', async () =>
    (await editor.page.$('input[type=file]'))?.uploadFile(icon),
  );

  await editor.click('复制到剪贴板');
  await app.toast('复制成功');
  const video = fileURLToPath(`${await desktop.clipboard('text/uri-list')}`.trim());
  const frame = await firstFrame(desktop, video);
  // The icon lies on the downloaded sticker.
  expect([160, 178].map((x) => colourNumber(frame.colourAt({ x, y: 90 })))).toEqual([RED, BLUE]);

  const report = await until('the usage report', () =>
    reportedContents().find(({ from }) => from === 'mp4'),
  );
  expect(JSON.parse(report.page_args)).toMatchObject({
    cropAdjusted: false,
    overlayImage: true,
    resolution: '320',
  });
});
