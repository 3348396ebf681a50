import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { expect, test } from 'vitest';
import { clearPng, launch, startDesktop, startStandIn, until } from './harness';
import { findProcesses, readProcess } from './harness/process';

// What one window can make the back end hold, read or keep, and what a page can load.
const desktop = await startDesktop({ size: '1024x768', sound: false });
const service = await startStandIn();
const elsewhere = await startStandIn();
const app = await launch(desktop, {
  args: ['--autostart'],
  deployment: { apiHost: service.origin },
});
const logFile = app.path('logs', 'KorvoAI截图.log');

type Korvo = { invoke(name: string, args?: object): Promise<unknown> };
declare const korvo: Korvo;

const MEBIBYTE = 2 ** 20;

/** The main process's memory in MiB: what it holds now, or its peak since `resetPeak`. */
function memory(field: 'VmRSS' | 'VmHWM'): number {
  const status = readProcess(app.process.pid, 'status');
  return Number(status.match(new RegExp(`${field}:\\s+(\\d+) kB`))?.[1]) / 1024;
}
const resetPeak = () => writeFileSync(`/proc/${app.process.pid}/clear_refs`, '5');

/** The same for the pages' processes together: a window new since then counts in full. */
const renderers = () => findProcesses(app.process.pid, /--type=renderer/);
const pagesMemory = (field: 'VmRSS' | 'VmHWM') =>
  renderers().reduce((sum, pid) => {
    const status = readProcess(pid, 'status');
    return sum + Number(status.match(new RegExp(`${field}:\\s+(\\d+) kB`))?.[1] ?? 0) / 1024;
  }, 0);
const resetPagesPeak = () => {
  for (const pid of renderers()) writeFileSync(`/proc/${pid}/clear_refs`, '5');
};

test('every control character of a logged text is written as text, and the cut comes after', async () => {
  const controls = 'esc\x1b[31m bel\x07 nul\x00 vt\x0b ff\x0c del\x7f nel\u0085 ls\u2028 ps\u2029';
  await app.invoke('log.write', { level: 'info', message: `controls: ${controls}` });
  await app.invoke('log.write', { level: 'info', message: `breaks: ${'\n'.repeat(6000)}` });
  await app.logged('breaks: ');

  const lines = readFileSync(logFile, 'utf8').split('\n');
  expect(lines.find((line) => line.includes('controls: '))).toContain(
    'esc\\x1b[31m bel\\x07 nul\\x00 vt\\x0b ff\\x0c del\\x7f nel\\u0085 ls\\u2028 ps\\u2029',
  );
  const isControl = (character: string) => {
    const point = character.codePointAt(0) ?? 0;
    return point < 0x20 || (point >= 0x7f && point <= 0x9f) || point === 0x2028 || point === 0x2029;
  };
  expect(lines.filter((line) => [...line].some(isControl))).toEqual([]);
  const breaks = lines.find((line) => line.includes('breaks: ')) ?? '';
  expect(Buffer.byteLength(breaks)).toBeLessThan(4200);
  expect(breaks).toMatch(/\\n… \(\d+ bytes more\)$/);
});

test('markup laid into a page loads nothing from elsewhere, and only a page that talks to a service reaches it', async () => {
  await app.main.page.evaluate(async (address) => {
    const refused: string[] = [];
    document.addEventListener('securitypolicyviolation', (event) =>
      refused.push(event.effectiveDirective),
    );
    const holder = document.createElement('div');
    holder.innerHTML = `<img src="${address}/image.png">
      <link rel="stylesheet" href="${address}/style.css">
      <video src="${address}/video.mp4"></video>`;
    document.body.append(holder);
    fetch(`${address}/fetch`).catch(() => {});
    navigator.sendBeacon(`${address}/beacon`, 'sent');
    Reflect.set(window, 'refused', refused);
  }, elsewhere.origin);
  await until('each load to be refused or made', async () => {
    const refused = await app.main.page.evaluate(() => Reflect.get(window, 'refused').length);
    return refused + elsewhere.requests.length >= 5;
  });
  expect(elsewhere.requests.map(({ path }) => path)).toEqual([]);
  expect(
    (await app.main.page.evaluate(() => Reflect.get(window, 'refused') as string[])).sort(),
  ).toEqual(['connect-src', 'connect-src', 'img-src', 'media-src', 'style-src-elem']);

  // The home window talks to the service; the screenshot panel does not.
  const panel = await app.hiddenWindow('screenshot_panel_all');
  const reach = (address: string) =>
    fetch(`${address}/reach`).then(
      () => 'reached',
      () => 'refused',
    );
  expect(await app.main.page.evaluate(reach, service.origin)).toBe('reached');
  expect(await panel.page.evaluate(reach, service.origin)).toBe('refused');
  expect(service.requestsTo('/reach')).toHaveLength(1);
});

test.each([
  { requests: 1, size: 64 * MEBIBYTE },
  { requests: 200, size: MEBIBYTE },
])(
  '$requests request(s) of $size bytes from one window leave room for another window',
  async ({ requests, size }) => {
    // A window of the same renderer as the home window, whose messages travel in one line with
    // the home window's: what the home window sends at once comes first.
    const other = await app.hiddenWindow('screenshot_panel_all');
    const channel = `page-limits-${requests}`;
    await app.main.page.evaluate(
      (requests, size, channel) => {
        type Transport = { send(text: string): void };
        const transport = (window as unknown as { qt: { webChannelTransport: Transport } }).qt
          .webChannelTransport;
        const send = transport.send.bind(transport);
        let sent = 0;
        transport.send = (text) => {
          sent += text.length;
          send(text);
        };
        new BroadcastChannel(channel).onmessage = () =>
          Reflect.set(window, 'sentWhenAnswered', sent);
        const filler = 'x'.repeat(size);
        // Each is refused at its first argument, once its whole text has been read.
        const all = Array.from({ length: requests }, () =>
          korvo.invoke('close_panel', { label: 5, filler }).catch(() => {}),
        );
        Reflect.set(
          window,
          'sentInAll',
          Promise.all(all).then(() => {
            transport.send = send;
            return sent;
          }),
        );
      },
      requests,
      size,
      channel,
    );
    await other.page.evaluate(async (channel) => {
      await korvo.invoke('store.get', { key: 'forbidden' });
      new BroadcastChannel(channel).postMessage('answered');
    }, channel);
    const sentInAll = await app.main.page.evaluate(() => Reflect.get(window, 'sentInAll'));
    const sentWhenAnswered = await app.main.page.evaluate(() =>
      Reflect.get(window, 'sentWhenAnswered'),
    );
    expect(sentInAll).toBeGreaterThan(requests * size);
    expect(sentWhenAnswered).toBeLessThan(sentInAll);
  },
);

test('an answer of many megabytes leaves room for another window', async () => {
  const file = app.path('answer.bin');
  writeFileSync(file, Buffer.alloc(64 * MEBIBYTE, 7));
  // The screenshot panel shares the home window's renderer, and hears it on a broadcast channel.
  const other = await app.hiddenWindow('screenshot_panel_all');
  await other.page.evaluate(() => {
    const channel = new BroadcastChannel('page-limits-answer');
    channel.onmessage = async () => {
      await korvo.invoke('store.get', { key: 'forbidden' });
      channel.postMessage('answered');
    };
  });
  const { receivedWhenAnswered, receivedInAll } = await app.main.page.evaluate(async (path) => {
    type Transport = { onmessage(message: { data: string }): void };
    const transport = (window as unknown as { qt: { webChannelTransport: Transport } }).qt
      .webChannelTransport;
    const onmessage = transport.onmessage.bind(transport);
    const channel = new BroadcastChannel('page-limits-answer');
    let received = 0;
    const answered = new Promise<number>((resolve) => {
      channel.onmessage = () => resolve(received);
    });
    // Once the answer has begun to come, the other window asks; what comes before it is short.
    transport.onmessage = (message) => {
      if (received === 0 && message.data.length >= 2 ** 15) channel.postMessage('ask');
      if (received > 0 || message.data.length >= 2 ** 15) received += message.data.length;
      onmessage(message);
    };
    const content = String(await korvo.invoke('fs.read_file', { path }));
    const receivedWhenAnswered = await answered;
    transport.onmessage = onmessage;
    return { receivedWhenAnswered, receivedInAll: received, length: content.length };
  }, file);
  expect(receivedInAll).toBeGreaterThan((64 * MEBIBYTE * 4) / 3);
  expect(receivedWhenAnswered).toBeLessThan(receivedInAll);
});

test('tasks claimed once keep no memory of their names, and their number is bounded', async () => {
  const before = memory('VmRSS');
  await app.main.page.evaluate(async (size) => {
    for (let round = 0; round < 500; round++) {
      await korvo.invoke('process.claim_once', { task: `${round}`.padEnd(size, 'x') });
    }
  }, MEBIBYTE);
  expect(memory('VmRSS') - before).toBeLessThan(200);

  const answers = await app.main.page.evaluate(async () => {
    const claimed = [];
    for (let round = 0; round < 10_000; round++) {
      claimed.push(korvo.invoke('process.claim_once', { task: `small ${round}` }));
    }
    return Promise.all(claimed.map((claim) => claim.then(String, String)));
  });
  // The pages claimed a few of their own at start-up.
  const refused = answers.filter((answer) => answer !== 'true');
  expect(new Set(refused)).toEqual(new Set(['Cannot claim another task: 10000 have been claimed']));
  expect(refused.length).toBeGreaterThanOrEqual(500);
  expect(await app.invoke('process.claim_once', { task: 'small 1' })).toBe(false);
});

test('a small file of 16000 by 16000 pixels costs the back end no second picture of that size', async () => {
  const file = app.path('Pins', 'wide.png');
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, await clearPng(16_000));
  // The pixels alone, decoded once, are 977 MiB.
  const peakOf = async (open: () => Promise<unknown>) => {
    const before = memory('VmRSS');
    resetPeak();
    await open();
    return memory('VmHWM') - before;
  };

  const pinned = await peakOf(async () => {
    await app.invoke('show_pin_window', { label: 'pin_panel_wide', imgUrl: file });
    await app.window('pin_panel_wide');
  });
  const dot = `data:image/png;base64,${(await clearPng(1)).toString('base64')}`;
  const overlaid = await peakOf(() =>
    app.invoke('overlay_image_event', { path: file, maskData: dot }),
  );
  // A pin needs only the size; a picture with a drawing laid over it, the one picture.
  expect(pinned).toBeLessThan(300);
  expect(overlaid).toBeLessThan(1300);
});

test('a pin and a preview of 16000 by 16000 pixels cost their pages what they show', async () => {
  const file = app.path('Pins', 'huge.png');
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, await clearPng(16_000));
  const shown = async (label: string, open: () => Promise<unknown>) => {
    const before = pagesMemory('VmRSS');
    resetPagesPeak();
    await open();
    const window = await app.window(label);
    // Decoded and painted, whatever the engine would otherwise put off.
    const size = await until('the picture', () =>
      window.page.evaluate(async () => {
        const image = document.querySelector<HTMLImageElement>('img[src]');
        if (!image?.complete || !image.naturalWidth) return false;
        await image.decode();
        await new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted)));
        return { width: image.naturalWidth, height: image.naturalHeight };
      }),
    );
    return { size, peak: pagesMemory('VmHWM') - before };
  };

  const pin = await shown('pin_panel_huge', () =>
    app.invoke('show_pin_window', { label: 'pin_panel_huge', imgUrl: file }),
  );
  const preview = await shown('preview_window', () =>
    app.invoke('show_preview_window', {
      imgUrl: `korvo-file://localhost${encodeURI(file)}`,
      imageName: 'huge.png',
      mode: 'preview',
      realPath: file,
    }),
  );
  console.info(`pages' peaks: pin ${pin.peak} MiB, preview ${preview.peak} MiB`);
  // The pixels alone, decoded whole, are 977 MiB; a new window's page starts at about 100.
  expect(pin.size.width).toBeLessThan(16_000 / 4);
  expect(preview.size.width).toBeLessThan(16_000 / 4);
  expect(pin.peak).toBeLessThan(400);
  expect(preview.peak).toBeLessThan(400);
});
