import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { expect, test } from 'vitest';
import { launch, startDesktop, startStandIn } from './harness';

const desktop = await startDesktop({ size: '1280x720', sound: false });

mkdirSync(desktop.path('release/bin'), { recursive: true });
writeFileSync(desktop.path('release/bin/ffmpeg'), '#!/bin/sh\n');
await desktop.run(
  'cmake',
  '-E',
  'chdir',
  desktop.path(),
  'cmake',
  '-E',
  'tar',
  'cf',
  'release.zip',
  '--format=zip',
  'release',
);
const archive = readFileSync(desktop.path('release.zip'));

/** On a machine without ffmpeg; asks for a recording while the download is still under way. */
async function askDuringDownload(served: Buffer, published = served) {
  let finishDownload = () => {};
  const body = new Promise((resolve) => {
    finishDownload = () => resolve(served);
  });
  const host = await startStandIn({
    'GET /du-rezuvevere-rodizor/ffmpeg-linux_x64.zip': () => body,
  });
  const app = await launch(desktop, {
    env: { PATH: desktop.path('no-programs') },
    deployment: {
      staticHost: host.origin,
      ffmpegSha256: createHash('sha256').update(published).digest('hex'),
    },
  });
  await app.invoke('open_recording_edit_window', {
    format: 'gif',
    realPath: app.path('saved.gif'),
  });
  await app.toast('gif编辑功能正在初始化，请稍后再试');
  await app.invoke('open_screen_recording_event');
  const modal = await app.window('modal_window_init');
  await modal.find('组件正在初始化');
  finishDownload();
  await modal.gone();
  return app;
}

test.each([
  ['has another digest', Buffer.concat([archive, Buffer.from('x')]), archive],
  ['was published cut short', archive.subarray(0, archive.indexOf('bin/ffmpeg') + 20), undefined],
])('an archive that %s is not installed, and the user is told', async (_, served, published) => {
  const app = await askDuringDownload(served, published);
  await app.toast('录屏组件安装失败');
  expect(readdirSync(app.path('Sidecars'))).toEqual([]);

  await app.invoke('open_screen_recording_event');
  await app.toast('录屏组件安装失败');
  expect(await app.setting('ffmpeg_installed')).toBe(false);
});

test('a missing ffmpeg is downloaded, and whoever waited for it hears so', async () => {
  const app = await askDuringDownload(archive);
  await (await app.window('modal_window_init_complete')).find('组件初始化完成');
  expect(readdirSync(app.path('Sidecars'))).toEqual(['ffmpeg']);
  expect(await app.setting('ffmpeg_installed')).toBe(true);
});
