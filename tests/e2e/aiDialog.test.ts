import type { ServerResponse } from 'node:http';
import { beforeEach, describe, expect, test } from 'vitest';
import {
  type App,
  launch,
  Picture,
  type Rect,
  selectRegion,
  startDesktop,
  startScreenshot,
  startService,
  success,
  until,
} from './harness';

interface ChatRequest {
  botCode: string;
  files: { fileUrl: string }[];
}

const CHAT = '/chatApi/v1/chat';
const picture = Picture.pattern(120, 80);

/** The chats that the service has been asked for; the tests write their answers. */
const chats: ServerResponse[] = [];
const service = await startService({
  'POST /externalApi/v1/createShare': () => success({ shareId: 's&1' }),
});
const desktop = await startDesktop({ size: '1920x720', sound: false });
const app = await launch(desktop, {
  args: ['--autostart'],
  store: { shortcut_extract_text: 'Alt+T', shortcut_translate: 'Alt+F', shortcut_explain: 'Alt+J' },
  deployment: { ...service.deployment, websiteUrl: 'https://ai.example' },
});

beforeEach(() => {
  chats.length = service.standIn.requests.length = 0;
  service.standIn.routes['PUT /uploads/*'] = () => '';
  service.serve({
    [`POST ${CHAT}`]: (_, response) => {
      response.writeHead(200, { 'Content-Type': 'text/event-stream' }).flushHeaders();
      chats.push(response);
    },
  });
});

const event = (name: string, data: object) =>
  `event:conversation.${name}\ndata:${JSON.stringify(data)}\n\n`;
const delta = (content: string) => event('message.delta', { type: 'answer', content });
const completed = event('chat.completed', { conversation_id: 'c/7' });
const chat = (index = 0) => until('a chat', () => chats[index]);

async function open(actionType: string, codes: object[] = [], on: App = app) {
  const base64Data = `data:image/png;base64,${picture.encode().toString('base64')}`;
  await on.invoke('open_ai_dialog_event', {
    actionType,
    base64Data,
    qrcodeList: JSON.stringify(codes),
  });
  return on.window('ai_dialog_window_');
}

describe('from a capture', async () => {
  const wallpaper = Picture.pattern(1920, 1080);
  const region = { x: 301, y: 257, width: 440, height: 303 };
  const selected = wallpaper.crop(region);
  await desktop.paint(wallpaper);

  /** The picture that the service was given for this bot. The dialog is closed again. */
  async function uploadFor(bot: string): Promise<Picture> {
    await chat();
    const [{ botCode, files }] = service.posted<ChatRequest>(CHAT);
    expect(botCode).toBe(bot);
    const dialog = await app.window('ai_dialog_window_');
    await dialog.click('关闭');
    await until('an empty desktop', async () => (await app.visibleWindows()).length === 0);
    return Picture.decode(service.uploaded(files[0].fileUrl));
  }

  const ACTIONS = [
    { keys: 'alt+t', button: '提取文字', bot: 'AI_IMG_EXTRACT' },
    { keys: 'alt+f', button: '翻译', bot: 'AI_IMG_TRANSLATE' },
    { keys: 'alt+j', button: '解释', bot: 'AI_IMG_SUMMARY' },
  ];

  test.each(ACTIONS)('$keys uploads the first region at once', async ({ keys, bot }) => {
    await startScreenshot(app, desktop, keys);
    await desktop.drag(region, { x: region.x + region.width, y: region.y + region.height });
    expect((await uploadFor(bot)).differences(selected)).toBe(0);
  });

  test.each(ACTIONS)('$button uploads the region with its redaction', async ({ button, bot }) => {
    const panel = await startScreenshot(app, desktop);
    await selectRegion(panel, desktop, region);
    await panel.click('马赛克');
    await panel.find({ css: '.leafer-container canvas' });
    await desktop.drag({ x: 400, y: 400 }, { x: 600, y: 400 });
    await panel.click(button);

    const upload = await uploadFor(bot);
    const changedIn = (area: Rect) => upload.crop(area).differences(selected.crop(area));
    expect(changedIn({ x: 110, y: 140, width: 180, height: 6 })).toBeGreaterThan(1000);
    expect(changedIn({ x: 0, y: 160, width: 440, height: 143 })).toBe(0);
  });
});

test('an answer streams in as text, grows the window, is copied and goes on on the web', async () => {
  const dialog = await open('explain');
  expect(await dialog.bounds()).toEqual({ x: 750, y: 140, width: 420, height: 240 });
  const stream = await chat();
  const [request] = service.posted<ChatRequest>(CHAT);
  expect(request.botCode).toBe('AI_IMG_SUMMARY');
  expect(Picture.decode(service.uploaded(request.files[0].fileUrl)).differences(picture)).toBe(0);

  const html = '<img src=x onerror=alert(1)> [a](https://a.example)';
  const rest = Buffer.from(delta(`你好${html}`));
  const insideCharacter = rest.indexOf('好') + 1;
  stream.write(Buffer.concat([Buffer.from(delta('**开头**')), rest.subarray(0, insideCharacter)]));
  await dialog.find({ css: 'strong', text: '开头' });
  stream.write(rest.subarray(insideCharacter));
  await expect.poll(() => dialog.text()).toContain(`你好${html}`);

  const lines = '\n\n一行'.repeat(40);
  stream.write(
    `no colon\n\n${delta(lines)}${event('message.completed', { type: 'follow_up', content: '为什么 & 怎样?' })}`,
  );
  await expect.poll(() => dialog.bounds()).toMatchObject({ y: 720 - 599, height: 599 });
  await dialog.find('为什么 & 怎样?');

  // Pinned, the dialog outlives the hand-over, which has to wait for the conversation's id.
  await app.set({ [`${dialog.label}_is_toped`]: true });
  await dialog.click('为什么 & 怎样?');
  stream.end(completed);
  await expect
    .poll(() => desktop.opened())
    .toEqual([
      `https://ai.example/chat/local_c%2F7?shareId=s%261&q=${encodeURIComponent('为什么 & 怎样?')}`,
    ]);
  expect(service.posted('/externalApi/v1/createShare')).toEqual([{ conversationId: 'c/7' }]);

  await dialog.click('复制');
  await expect.poll(() => desktop.clipboardText()).toBe(`**开头**你好${html}${lines}`);
  await app.set({ [`${dialog.label}_is_toped`]: false });
  await desktop.press('Escape');
  await dialog.gone();
});

test('changing the language runs one chat at a time, on one upload', async () => {
  let finishUpload: (() => void) | undefined;
  service.standIn.routes['PUT /uploads/*'] = () =>
    new Promise((resolve) => {
      finishUpload = () => resolve('');
    });
  const dialog = await open('translate');
  async function choose(language: string) {
    await dialog.click({ css: '.k-screenshot-select' });
    await dialog.click({ css: '.k-screenshot-select-item', text: language });
  }

  await choose('English（英文）');
  await expect.poll(() => app.setting('translate_target')).toBe('英文');
  (await until('the upload', () => finishUpload))();
  const first = await chat();
  first.write(delta('Hello'));
  await dialog.find('Hello');

  await choose('中文（繁體）');
  await until('the first chat to be given up', () => first.destroyed);
  (await chat(1)).end(delta('您好') + completed);
  await dialog.find('重新生成');
  expect(await dialog.text()).not.toContain('Hello');
  expect(service.posted(CHAT).map(({ question }) => question)).toEqual([
    '翻译为英文',
    '翻译为中文（繁體）',
  ]);
  expect(service.standIn.requests.filter(({ method }) => method === 'PUT')).toHaveLength(1);
  await dialog.click('关闭');
  await dialog.gone();
});

test('every failure ends in an offer to try again', async () => {
  service.standIn.routes['PUT /uploads/*'] = (_, response) => response.writeHead(403).end();
  const dialog = await open('extract');
  await dialog.find('图片上传失败');

  service.standIn.routes['PUT /uploads/*'] = () => '';
  await dialog.click('重新生成');
  const stream = await chat();
  stream.write(delta('一半'));
  await dialog.find('一半');
  stream.destroy();

  service.serve({ [`POST ${CHAT}`]: (_, response) => response.writeHead(500).end() });
  await dialog.click('重新生成');
  await dialog.find('请求异常，请稍后再试');

  service.serve({ [`POST ${CHAT}`]: () => ({ success: false }) });
  await dialog.click('重新生成');
  await dialog.find({ css: '.k-screenshot-bubble span', text: '请求失败' });

  const failed = event('chat.failed', { conversation_id: 'c', content: '服务繁忙' });
  service.serve({ [`POST ${CHAT}`]: () => delta('一半') + failed });
  await dialog.click('重新生成');
  await dialog.find('服务繁忙');
  await dialog.find('重新生成');
  await dialog.click('关闭');
  await dialog.gone();
});

test('without a service the AI fails at once, and QR codes are still listed', async () => {
  const offline = await startDesktop({ sound: false });
  const alone = await launch(offline, { args: ['--autostart'] });
  const failing = await open('explain', [], alone);
  await failing.find('图片上传失败');
  await failing.click('关闭');
  await failing.gone();

  const codes = [
    { codeType: 'url', content: 'https://a.example/?b=c' },
    { codeType: 'text', content: '只是文字' },
  ];
  const list = await open('qrcode', codes, alone);
  await list.find('识别到2个二维码（1个链接，1个文本）');
  await list.click({ css: 'button', text: '复制', index: 1 });
  await expect.poll(() => offline.clipboardText()).toBe('只是文字');
  await list.click(codes[0].content);
  await expect.poll(() => offline.opened()).toEqual([codes[0].content]);
  await list.gone();
});
