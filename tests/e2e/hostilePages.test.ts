import { execFileSync } from 'node:child_process';
import {
  mkdirSync,
  readdirSync,
  readFileSync,
  readlinkSync,
  statSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { join } from 'node:path';
import { expect, test } from 'vitest';
import { EXECUTABLE, IDENTIFIER, launch, Picture, startDesktop, until } from './harness';
import { findProcesses, readProcess } from './harness/process';
import { PATIENCE_MS } from './harness/until';

const desktop = await startDesktop({ size: '1024x768', sound: false });
const app = await launch(desktop, { args: ['--autostart'] });
const logFile = app.path('logs', 'KorvoAI截图.log');

test('no page can read what another program copied, and pages still write the clipboard', async () => {
  await desktop.setClipboardText('a password copied elsewhere');
  const read = await app.main.page.evaluate(async () => {
    const field = document.createElement('textarea');
    document.body.append(field);
    field.focus();
    const pasted = document.execCommand('paste');
    const text = await navigator.clipboard.readText().catch(() => null);
    field.remove();
    return { pasted, field: field.value, text };
  });
  expect(read).toEqual({ pasted: false, field: '', text: null });

  await app.invoke('clipboard.write_text', { text: '复制的文字' });
  await expect.poll(() => desktop.clipboardText()).toBe('复制的文字');
});

test('markup laid into a page cannot run a script, from a file of the disk or inline', async () => {
  const script = app.path('planted.js');
  writeFileSync(script, 'window.planted = true;');
  const outcome = await app.main.page.evaluate(async (address) => {
    const loaded = new Promise<string>((resolve) => {
      const element = document.createElement('script');
      element.src = address;
      element.onload = () => resolve('loaded');
      element.onerror = () => resolve('refused');
      document.head.append(element);
    });
    const holder = document.createElement('div');
    holder.innerHTML = '<img src="korvo-file://localhost/nothing" onerror="window.inline = true">';
    document.body.append(holder);
    const result = await loaded;
    await new Promise((resolve) => setTimeout(resolve, 200));
    holder.remove();
    const own = window as { planted?: boolean; inline?: boolean };
    return { result, planted: own.planted ?? false, inline: own.inline ?? false };
  }, `korvo-file://localhost${script}`);
  expect(outcome).toEqual({ result: 'refused', planted: false, inline: false });
  // The pages' own scripts still run.
  expect(await app.main.has('截图')).toBe(true);
});

/** Sends `text` as a request's arguments, as the page's channel would, and returns the answer. */
function sendRaw(name: string, text: string) {
  return app.main.page.evaluate(
    (name, text) =>
      new Promise<unknown>((resolve) => {
        type Transport = { send(text: string): void; onmessage: (event: { data: string }) => void };
        const transport = (window as unknown as { qt: { webChannelTransport: Transport } }).qt
          .webChannelTransport;
        const pageOwn = transport.onmessage;
        const id = 4242;
        transport.onmessage = (event) => {
          const message = JSON.parse(event.data);
          if (message.type === 10 && message.id === 'raw-init') {
            const methods: [string, number][] = message.data.bridge.methods;
            const method = methods.find(([name]) => name === 'request')?.[1];
            transport.send(
              JSON.stringify({ type: 6, object: 'bridge', method, args: [id, name, text], id: 1 }),
            );
            return;
          }
          if (message.type === 1 && message.object === 'bridge') {
            const answer = JSON.parse(message.args[0]);
            if (answer.id === id) {
              transport.onmessage = pageOwn;
              resolve(answer.error ?? answer.value);
            }
          }
          pageOwn(event);
        };
        transport.send(JSON.stringify({ type: 3, id: 'raw-init' }));
      }),
    name,
    text,
  );
}

test('malformed arguments are refused in our own words', async () => {
  const frame = 'invalid args for command `close_panel`: not valid JSON';
  expect(await sendRaw('close_panel', '{"label": ')).toBe(`${frame} at character 11`);
  expect(await sendRaw('close_panel', '{"label": 1e309}')).toBe(
    `${frame}: a number is out of range`,
  );
});

test('a request of many megabytes from one window holds up no other window', async () => {
  // A window of the same renderer as the home window: the engine hands their requests on in the
  // order in which they were sent, so the small one reaches the back end after the big one.
  const other = await app.hiddenWindow('screenshot_panel_all');
  type Page = { korvo: { invoke(name: string, args: object): Promise<unknown> } };
  await app.main.page.evaluate((length) => {
    const { korvo } = window as unknown as Page;
    // Refused at its first argument, once the whole text has been read.
    const sent = korvo.invoke('close_panel', { label: 5, filler: 'x'.repeat(length) });
    Reflect.set(
      window,
      'bigAnswered',
      sent.catch(() => performance.timeOrigin + performance.now()),
    );
  }, 60_000_000);
  const smallAnswered = await other.page.evaluate(async () => {
    const { korvo } = window as unknown as Page;
    await korvo.invoke('store.get', { key: 'forbidden' });
    return performance.timeOrigin + performance.now();
  });
  const bigAnswered = await app.main.page.evaluate(() => Reflect.get(window, 'bigAnswered'));
  expect({ smallFirst: smallAnswered < bigAnswered }).toEqual({ smallFirst: true });
});

test('a huge or many-lined text makes one short log line and a short answer', async () => {
  const forged = 'x\r\n[2026-01-01 00:00:00] [ERROR] forged';
  const huge = 'y'.repeat(10_000_000);
  const before = statSync(logFile).size;
  await app.invoke('log.write', { level: 'info', message: `${forged}${huge}` });
  await app.logged('forged');
  const added = statSync(logFile).size - before;
  expect(added).toBeLessThan(5000);
  expect(readFileSync(logFile, 'utf8')).not.toMatch(/^\[2026-01-01 00:00:00\] \[ERROR\] forged/m);
  expect(readFileSync(logFile, 'utf8')).toContain('x\\r\\n[2026-01-01 00:00:00] [ERROR] forged');

  for (const [name, args] of [
    ['opener.open_url', { url: `gopher://${huge}` }],
    ['fs.read_file', { path: `/${huge}` }],
  ] as const) {
    const error = await app.invoke(name, args).then(String, (failure: Error) => failure.message);
    expect(error.length, name).toBeLessThan(2100);
  }
});

test('a question, a setting and a label too large for their use are refused where they arrive', async () => {
  const huge = '问'.repeat(100_000);
  await expect(app.invoke('dialog.ask', { message: huge })).rejects.toThrow(
    'The question is too long to ask',
  );
  await expect(app.invoke('store.set', { key: 'huge', value: huge.repeat(4) })).rejects.toThrow(
    'The value of huge is too large to store',
  );
  await app.set({ small: 1 });
  await until('the save', () => app.storeFile().small === 1);
  expect(app.storeFile()).not.toHaveProperty('huge');
  await expect(
    app.invoke('show_pin_window', { label: `pin_panel_${'x'.repeat(10_000)}`, imgUrl: '' }),
  ).rejects.toThrow('窗口标签过长');
  expect((await app.windowLabels()).filter((label) => label.length > 1000)).toEqual([]);
});

test('a settings file too large to read at every start is set aside', async () => {
  const other = await startDesktop({ size: '1024x768', sound: false });
  const data = other.path('.local/share', IDENTIFIER);
  mkdirSync(data, { recursive: true });
  const large = JSON.stringify({ filler: 'f'.repeat(20 * 2 ** 20) });
  writeFileSync(join(data, 'store.json'), large);
  const started = await launch(other);
  expect(await started.setting('filler')).toBeUndefined();
  const aside = readdirSync(data).filter((name) => name.startsWith('store.json.broken'));
  expect(aside.map((name) => statSync(join(data, name)).size)).toEqual([large.length]);
});

test('the log is kept to a bounded size while the application runs', async () => {
  const line = 'z'.repeat(4000);
  await app.main.page.evaluate(async (line) => {
    const { invoke } = (window as unknown as { korvo: { invoke: (...a: unknown[]) => unknown } })
      .korvo;
    for (let round = 0; round < 8; round++) {
      await Promise.all(
        Array.from({ length: 100 }, () => invoke('log.write', { level: 'info', message: line })),
      );
    }
  }, line);
  // The memory monitor keeps a file of its own there, from its first note half a minute in.
  const logs = readdirSync(app.path('logs'))
    .filter((name) => name.startsWith('KorvoAI截图'))
    .sort();
  expect(logs).toEqual(['KorvoAI截图.1.log', 'KorvoAI截图.log']);
  for (const name of logs) expect(statSync(app.path('logs', name)).size).toBeLessThan(2_200_000);
});

test('what a start creates is closed to other users, whatever the umask', async () => {
  const open = await startDesktop({ size: '1024x768', sound: false });
  const started = await launch(open, {
    executable: 'sh',
    args: ['-c', `umask 000 && exec "${EXECUTABLE}"`],
  });
  await started.set({ some_setting: 1 });
  await until('the log', () => readdirSync(started.path('logs')).length > 0);
  const mode = (path: string) => (statSync(path).mode & 0o777).toString(8);
  expect({
    data: mode(started.path()),
    store: mode(started.path('store.json')),
    log: mode(started.path('logs', 'KorvoAI截图.log')),
    autostart: mode(open.path('.config', 'autostart', 'korvo-screenshot.desktop')),
  }).toEqual({ data: '700', store: '600', log: '600', autostart: '644' });
});

/** Points `link` at each of `targets` in turn, as fast as it can, each switch in one rename. */
function flipLink(link: string, ...targets: string[]) {
  const loop = `
    const { symlinkSync, renameSync } = require('node:fs');
    const [link, ...targets] = process.argv.slice(1);
    for (let round = 0; ; round++) {
      const next = link + '.next';
      symlinkSync(targets[round % targets.length], next);
      renameSync(next, link);
    }`;
  return desktop.start(process.execPath, '-e', loop, link, ...targets);
}

/** Makes all these requests at once from the main page, and answers what came back; '' for errors. */
function storm(name: string, requests: object[]) {
  return app.main.page.evaluate(
    async (name, requests) => {
      type Invoke = (name: string, args: object) => Promise<unknown>;
      const { invoke } = (window as unknown as { korvo: { invoke: Invoke } }).korvo;
      return Promise.all(requests.map((args) => invoke(name, args).catch(() => '')));
    },
    name,
    requests,
  );
}

const times = <T>(count: number, make: (round: number) => T) =>
  Array.from({ length: count }, (_, round) => make(round));

test('a link that flips out of the scope while it is used leads nowhere outside', async () => {
  const outside = desktop.path('Outside');
  mkdirSync(join(outside, 'victim'), { recursive: true });
  writeFileSync(join(outside, 'secret.txt'), 'secret');
  mkdirSync(app.path('in', 'victim'), { recursive: true });
  writeFileSync(app.path('in', 'secret.txt'), 'plain');
  const flipper = flipLink(app.path('dir'), app.path('in'), outside);
  try {
    const read = await storm(
      'fs.read_file',
      times(500, () => ({ path: app.path('dir', 'secret.txt') })),
    );
    expect(read.filter((answer) => answer === btoa('secret'))).toEqual([]);
    await storm(
      'fs.write_file',
      times(300, (round) => ({ path: app.path('dir', `new-${round}`), data: 'AAAA' })),
    );
    for (let round = 0; round < 30; round++) {
      mkdirSync(app.path('in', 'victim'), { recursive: true });
      await storm(
        'fs.remove',
        times(10, () => ({ path: app.path('dir', 'victim'), recursive: true })),
      );
    }
  } finally {
    await flipper.stop();
  }
  expect(readdirSync(outside).sort()).toEqual(['secret.txt', 'victim']);
});

/** Puts a link to `target` in the place of `folder`, and the folder back, as fast as it can. */
function swapForLink(folder: string, target: string) {
  const loop = `
    const { renameSync, symlinkSync, unlinkSync } = require('node:fs');
    const [folder, target] = process.argv.slice(1);
    for (;;) {
      renameSync(folder, folder + '.aside');
      symlinkSync(target, folder);
      unlinkSync(folder);
      renameSync(folder + '.aside', folder);
    }`;
  return desktop.start(process.execPath, '-e', loop, folder, target);
}

test('a picture whose folder turns into a link after the check is not read from outside', async () => {
  const outside = desktop.path('Pictures');
  mkdirSync(outside, { recursive: true });
  mkdirSync(app.path('pictures'), { recursive: true });
  Picture.pattern(16, 16, 1).write(join(outside, 'photo.png'));
  Picture.pattern(16, 16, 2).write(app.path('pictures', 'photo.png'));
  const maskData = `data:image/png;base64,${Picture.pattern(1, 1).encode().toString('base64')}`;
  const overlaid = { path: app.path('pictures', 'photo.png'), maskData };
  const [inside] = await storm('overlay_image_event', [overlaid]);
  expect(inside).not.toBe('');
  const swapper = swapForLink(app.path('pictures'), outside);
  try {
    const answers = await storm(
      'overlay_image_event',
      times(1000, () => overlaid),
    );
    expect(answers.filter((answer) => answer !== '' && answer !== inside)).toEqual([]);
  } finally {
    await swapper.stop();
  }
});

test('a video whose folder turns into a link after the check is not read from outside', async () => {
  await until('ffmpeg', () => app.setting('ffmpeg_installed'));
  const outside = desktop.path('Videos');
  mkdirSync(outside, { recursive: true });
  mkdirSync(app.path('videos'), { recursive: true });
  // Told apart by their size, which the editor is given.
  for (const [folder, size] of [
    [outside, '96x72'],
    [app.path('videos'), '64x48'],
  ]) {
    await desktop.run(
      'ffmpeg',
      ...['-v', 'error', '-f', 'lavfi', '-i', `color=c=red:s=${size}:d=0.2`],
      ...['-f', 'gif', join(folder, 'clip.gif')],
    );
  }
  const editorData = await app.main.record<{ success: boolean; width: number }>('video_crop_data');
  const swapper = swapForLink(app.path('videos'), outside);
  try {
    // The folder stands only for moments, so most opens are refused: each round has a few
    // chances in a hundred to find it at the check and a link at the read.
    for (let round = 0; round < 60; round++) {
      const before = editorData.length;
      const realPath = app.path('videos', 'clip.gif');
      const opened = await app
        .invoke('open_recording_edit_window', { format: 'gif', realPath })
        .then(
          () => true,
          () => false,
        );
      if (!opened) continue;
      const editor = await app.window('video_crop_window_');
      await until("the editor's data", () => editorData.length > before);
      await app.invoke('close_panel', { label: editor.label });
      await editor.gone();
    }
  } finally {
    await swapper.stop();
  }
  expect(editorData.filter(({ width }) => width === 96)).toEqual([]);
});

test('a link that flips to a pipe blocks neither the workers nor the pages', async () => {
  execFileSync('mkfifo', [app.path('pipe')]);
  writeFileSync(app.path('plain.txt'), 'plain');
  const flipper = flipLink(app.path('race'), app.path('plain.txt'), app.path('pipe'));
  try {
    const read = await storm(
      'fs.read_file',
      times(400, () => ({ path: app.path('race') })),
    );
    expect(read.filter((answer) => answer !== '' && answer !== btoa('plain'))).toEqual([]);
    const shown = await app.main.page.evaluate(
      (address, count) =>
        Promise.all(
          Array.from(
            { length: count },
            () =>
              new Promise<string>((resolve) => {
                const request = new XMLHttpRequest();
                request.open('GET', address);
                request.onloadend = () => resolve(request.responseText);
                request.send();
              }),
          ),
        ),
      `korvo-file://localhost${app.path('race')}`,
      400,
    );
    expect(shown.filter((text) => text !== '' && text !== 'plain')).toEqual([]);
  } finally {
    await flipper.stop();
  }
  expect(await app.setting('missing')).toBeUndefined();
});

/** The width in a PNG's header, which tells the pictures of these tests apart. */
const widthOf = (file: string) => readFileSync(file).readUInt32BE(16);

/** What another window gets for a cheap request, within the harness's patience. */
async function otherWindowAnswers() {
  const other = await app.hiddenWindow('screenshot_panel_all');
  return other.page.evaluate((patience) => {
    type Invoke = (name: string, args: object) => Promise<unknown>;
    const { invoke } = (window as unknown as { korvo: { invoke: Invoke } }).korvo;
    const unanswered = new Promise((resolve) => setTimeout(() => resolve(false), patience));
    return Promise.race([invoke('store.get', { key: 'missing' }).then(() => true), unanswered]);
  }, PATIENCE_MS);
}

test('a picture that flips to a pipe holds up neither the editor nor another window', async () => {
  mkdirSync(app.path('gallery'), { recursive: true });
  const picture = Picture.pattern(16, 16).write(app.path('gallery', 'plain.png'));
  execFileSync('mkfifo', [app.path('gallery', 'pipe.png')]);
  const race = app.path('gallery', 'race.png');
  const flipper = flipLink(race, picture, app.path('gallery', 'pipe.png'));
  let settled: boolean;
  try {
    await app.main.page.evaluate(
      (race, saved, count) => {
        type Invoke = (name: string, args: object) => Promise<unknown>;
        const { invoke } = (window as unknown as { korvo: { invoke: Invoke } }).korvo;
        // Saves that read the picture and then have nowhere to write, so that no toast comes of them.
        const edits = Array.from({ length: count }, (_, round) =>
          round % 4 === 3
            ? invoke('edit_image_save_event', {
                ...{ previewFilePath: race, screenshotFilePath: `${saved}/${round}.png` },
                ...{ maskData: '', saveAsAutoSave: false, actionType: 'saveAs', filePath: '' },
              })
            : invoke('preview_edit_image_event', {
                ...{ filePath: race, newFileName: `race-${round}.png`, operations: [] },
              }),
        );
        Reflect.set(window, 'editsSettled', false);
        Promise.allSettled(edits).then(() => Reflect.set(window, 'editsSettled', true));
      },
      race,
      app.path('gallery', 'saved'),
      4000,
    );
    settled = await until('the edits to be answered', () =>
      app.main.page.evaluate(() => Reflect.get(window, 'editsSettled') as boolean),
    ).catch(() => false);
  } finally {
    await flipper.stop();
  }
  expect({ settled, otherWindowAnswers: await otherWindowAnswers() }).toEqual({
    settled: true,
    otherWindowAnswers: true,
  });
});

test('the file scheme serves the folders of the pages, and nothing beyond them', async () => {
  writeFileSync(app.path('own.txt'), 'own');
  const beside = join(app.path(), '..', 'beside.txt');
  writeFileSync(beside, 'beside');
  const secret = desktop.path('Elsewhere', 'secret.txt');
  mkdirSync(desktop.path('Elsewhere'), { recursive: true });
  writeFileSync(secret, 'secret');
  symlinkSync(secret, app.path('leading-out.txt'));
  // A file that the process holds open, outside its folders: the engine's own resources.
  const heldOutside = readdirSync(`/proc/${app.process.pid}/fd`).find((fd) => {
    const target = readlinkSync(`/proc/${app.process.pid}/fd/${fd}`);
    return target.startsWith('/usr/') && statSync(target).isFile();
  });
  const read = (paths: string[]) =>
    app.main.page.evaluate(
      (addresses) =>
        Promise.all(
          addresses.map(
            (address) =>
              new Promise<string>((resolve) => {
                const request = new XMLHttpRequest();
                request.open('GET', address);
                request.onloadend = () =>
                  resolve(request.status === 200 ? request.responseText.slice(0, 20) : '');
                request.send();
              }),
          ),
        ),
      paths.map((path) => `korvo-file://localhost${path}`),
    );
  const outside = [
    '/etc/passwd',
    secret,
    app.path('leading-out.txt'),
    `${app.path()}/../beside.txt`,
    '/proc/self/environ',
    '/proc/self/cmdline',
    `/proc/self/fd/${heldOutside}`,
  ];
  expect(await read(outside)).toEqual(outside.map(() => ''));
  expect(await read([app.path('own.txt')])).toEqual(['own']);
});

/** A table row: a command given `folder/photo.png` or a file beside it, and its `round`. */
function pathRequests(folder: string, round: number): [string, object][] {
  const photo = join(folder, 'photo.png');
  const plain = app.path('swapping', 'plain.png');
  const saved = app.path('swapping', 'saved');
  const edit = { maskData: '', actionType: 'saveAs', saveAsAutoSave: true };
  const crop = { monitorId: 'live', x: 0, y: 0, width: 8, height: 8, maskData: '' };
  return [
    [
      'preview_edit_image_event',
      { filePath: photo, newFileName: `read-${round}.png`, operations: [] },
    ],
    [
      'edit_image_save_event',
      {
        ...edit,
        previewFilePath: photo,
        screenshotFilePath: `${saved}/a-${round}.png`,
        filePath: `${saved}/b-${round}.png`,
      },
    ],
    [
      'edit_image_save_event',
      {
        ...edit,
        previewFilePath: plain,
        screenshotFilePath: join(folder, `c-${round}.png`),
        filePath: `${saved}/d-${round}.png`,
      },
    ],
    [
      'screenshot_crop_event',
      {
        ...crop,
        actionType: 'saveAs',
        filePath: `${saved}/e-${round}.png`,
        autoSavePath: join(folder, `f-${round}.png`),
      },
    ],
    ['safe_remove_file', { filePath: join(folder, 'victim.png') }],
    ['fs.exists', { path: join(folder, 'only-there.txt') }],
  ];
}

/** What refers to a file but does not read it: the answer must be a refusal. */
function handingRequests(folder: string): [string, object][] {
  const photo = join(folder, 'photo.png');
  return [
    ['copy_file_to_clipboard', { path: photo }],
    ['open_file_with_system', { filePath: photo }],
    ['open_recording_edit_window', { format: 'mp4', realPath: photo }],
    ['show_preview_window', { imgUrl: '', imageName: 'photo.png', mode: 'edit', realPath: photo }],
    ['migrate_files_to_custom_path', { targetPath: folder }],
  ];
}

test('a link laid under a path that a page names leads no command outside', async () => {
  await app.set({ copy_auto_save: true });
  const away = desktop.path('Away');
  mkdirSync(away, { recursive: true });
  Picture.pattern(24, 24, 1).write(join(away, 'photo.png'));
  Picture.pattern(24, 24, 1).write(join(away, 'victim.png'));
  writeFileSync(join(away, 'only-there.txt'), 'there');
  const awayFiles = () =>
    readdirSync(away)
      .sort()
      .map((name) => [name, statSync(join(away, name)).mtimeMs]);
  const untouched = awayFiles();
  mkdirSync(app.path('swapping', 'saved'), { recursive: true });
  mkdirSync(app.path('swap'), { recursive: true });
  Picture.pattern(16, 16, 2).write(app.path('swapping', 'plain.png'));
  Picture.pattern(16, 16, 2).write(app.path('swap', 'photo.png'));
  symlinkSync(away, app.path('away'));

  const outcome = (name: string, args: object) =>
    app.invoke(name, args).then(
      (answer) => (answer as { status?: boolean })?.status ?? answer,
      () => 'refused',
    );
  const handed = [];
  for (const [name, args] of handingRequests(app.path('away')))
    handed.push([name, await outcome(name, args)]);
  const answers: [string, unknown][] = [];
  const ask = ([name, args]: [string, object]) =>
    outcome(name, args).then((answer): [string, unknown] => [name, answer]);
  for (const request of pathRequests(app.path('away'), 0)) answers.push(await ask(request));
  // A scroll screenshot saves in the gallery too, once its run has a picture.
  const region = { screenId: 'all', x: 10, y: 10, width: 64, height: 64, scaleFactor: 1 };
  await app.invoke('start_scroll_screenshot_event', region);
  const scrollSave = { monitorId: '', actionType: 'copy', filePath: '' };
  answers.push(
    await ask([
      'save_scroll_screenshot',
      { ...scrollSave, autoSavePath: join(app.path('away'), 'scroll.png') },
    ]),
  );
  await app.invoke('stop_scroll_screenshot_event');

  const swapper = swapForLink(app.path('swap'), away);
  try {
    for (let round = 1; round <= 40; round++) {
      answers.push(...(await Promise.all(pathRequests(app.path('swap'), round).map(ask))));
    }
  } finally {
    await swapper.stop();
  }
  for (const label of await app.windowLabels())
    if (/^(preview_window|video_crop_window_)/.test(label))
      await app.invoke('close_panel', { label });

  const readOutside = [
    ...readdirSync(app.path('Previews'))
      .filter((name) => name.startsWith('read-'))
      .map((name) => app.path('Previews', name)),
    ...readdirSync(app.path('swapping', 'saved')).map((name) =>
      app.path('swapping', 'saved', name),
    ),
  ].filter((file) => widthOf(file) === 24);
  expect({
    handed,
    readOutside,
    existsOutside: answers.filter(([name, answer]) => name === 'fs.exists' && answer === true),
    away: awayFiles(),
  }).toEqual({
    handed: handingRequests(away).map(([name]) => [
      name,
      name === 'open_file_with_system' ? false : 'refused',
    ]),
    readOutside: [],
    existsOutside: [],
    away: untouched,
  });
});

/** A GIF of two frames of 655.35 s each: a few kilobytes that ffmpeg works on for long. */
async function heldPictures(name: string, size: string) {
  const gif = app.path(name);
  await desktop.run(
    'ffmpeg',
    ...['-v', 'error', '-f', 'lavfi', '-i', `color=c=red:s=${size}:r=100/65535`],
    ...['-frames:v', '2', '-f', 'gif', gif],
  );
  return gif;
}

const runningOn = (file: RegExp) => () => findProcesses(app.process.pid, file);

test('the ffmpeg that prepares a picture for the editor ends when the editor closes', async () => {
  await until('ffmpeg', () => app.setting('ffmpeg_installed'));
  const gif = await heldPictures('long.gif', '1280x720');
  const converting = runningOn(/ffmpeg.*source\.gif/);
  await app.invoke('open_recording_edit_window', { format: 'gif', realPath: gif });
  const editor = await app.window('video_crop_window_');
  await until('the conversion', () => converting().length > 0);
  await app.invoke('close_panel', { label: editor.label });
  await editor.gone();
  await until('the conversion to end', () => converting().length === 0);
});

test('a GIF whose pictures are held for minutes is prepared without ffmpeg growing', async () => {
  await until('ffmpeg', () => app.setting('ffmpeg_installed'));
  // Smaller pictures than a screen's, to be quick; each held picture once cost its size in memory
  // for every thirtieth of a second it is shown: gigabytes.
  const gif = await heldPictures('held.gif', '480x270');
  const converting = runningOn(/ffmpeg.*source\.gif/);
  const editorData = await app.main.record<{ success: boolean; duration: number }>(
    'video_crop_data',
  );
  const mostMemoryKb = 1024 * 1024;
  const residentKb = (pid: number) =>
    Number(/VmRSS:\s+(\d+)/.exec(readProcess(pid, 'status'))?.[1] ?? 0);
  await app.invoke('open_recording_edit_window', { format: 'gif', realPath: gif });
  const editor = await app.window('video_crop_window_');
  let peakKb = 0;
  try {
    await until(
      'the conversion to end, or to take too much',
      () => {
        for (const pid of converting()) peakKb = Math.max(peakKb, residentKb(pid));
        return peakKb > mostMemoryKb || editorData.length > 0;
      },
      { timeout: 5 * PATIENCE_MS, interval: 100 },
    );
  } finally {
    await app.invoke('close_panel', { label: editor.label });
    await editor.gone();
  }
  expect(peakKb).toBeLessThan(mostMemoryKb);
  expect(editorData).toEqual([expect.objectContaining({ success: true, duration: 1310 })]);
});
