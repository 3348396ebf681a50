import { setTimeout as sleep } from 'node:timers/promises';
import { test } from 'vitest';
import { centre, EXECUTABLE, startDesktop, until } from '../tests/e2e/harness';
import { cpuSeconds, medianTime, memoryMb, memoryMbByKind, report, timed } from './runner';

/** Until then the pages are still collecting the garbage of their start. */
const SETTLE_MS = 30_000;
/** A whole period of the memory monitor. */
const IDLE_SECONDS = 30;

// The executable is started bare: an attached debugger would cost time and memory.
const desktop = await startDesktop();

test('time to the home window', async () => {
  const middle = centre(desktop.screen.bounds);
  const colour = async () => `${await desktop.screen.colourAt(middle)}`;
  const background = await colour();
  const time = await medianTime(5, async () => {
    const app = desktop.start(EXECUTABLE);
    const time = await timed(() =>
      until('the home window', async () => (await colour()) !== background, { interval: 2 }),
    );
    await app.stop();
    await until('the bare desktop', async () => (await colour()) === background);
    return time;
  });
  report('start to the painted home window', time, 'ms');
});

test('cost while idle and hidden', async () => {
  const { pid } = desktop.start(EXECUTABLE, '--autostart').child;
  await sleep(SETTLE_MS);
  const before = cpuSeconds(pid);
  await sleep(IDLE_SECONDS * 1000);
  report(
    'idle processor use, of one core',
    (100 * (cpuSeconds(pid) - before)) / IDLE_SECONDS,
    '%',
    0.5,
  );
  report('idle memory, PSS of all processes', memoryMb(pid), 'MB', 220);
  for (const [kind, { count, mb }] of memoryMbByKind(pid)) report(`  ${count} ${kind}`, mb, 'MB');
});
