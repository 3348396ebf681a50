import { test } from 'vitest';
import { type AppWindow, launch, startDesktop } from '../tests/e2e/harness';
import type { Shell } from '../tests/e2e/harness/pages';
import { median, report } from './runner';

declare const korvo: Shell;

const TRIPS = 300;
/** Between two round trips, so that they spread over several large requests. */
const TRIP_SPACING_MS = 10;
/** A request of 64 MiB, three times a data URL of a whole 4K screenshot. */
const LARGE_REQUEST_BYTES = 64 * 2 ** 20;
const LARGE_REQUEST_SPACING_MS = 500;
/** Requests of 1 MiB, as many as this always on their way. */
const FLOOD_REQUEST_BYTES = 2 ** 20;
const FLOOD_IN_FLIGHT = 200;

/** The times of `TRIPS` round trips of a small command, one after the other, from `window`. */
async function roundTrips(window: AppWindow) {
  const trips = await window.page.evaluate(
    async (count, spacing) => {
      const times: number[] = [];
      for (let trip = 0; trip < count; trip++) {
        const asked = performance.now();
        await korvo.invoke('store.get', { key: 'forbidden' });
        times.push(performance.now() - asked);
        await new Promise((resolve) => setTimeout(resolve, spacing));
      }
      return times;
    },
    TRIPS,
    TRIP_SPACING_MS,
  );
  const sorted = trips.sort((a, b) => a - b);
  return {
    typical: median(sorted),
    worst: sorted[Math.floor(0.99 * sorted.length)] ?? 0,
    longest: sorted.at(-1) ?? 0,
  };
}

/**
 * The home window sends `inFlight` requests of `length` characters and, as each is answered,
 * another after `spacing` ms, until told to stop.
 */
function startSending(window: AppWindow, length: number, inFlight: number, spacing: number) {
  return window.page.evaluate(
    (length, inFlight, spacing) => {
      const filler = 'x'.repeat(length);
      Reflect.set(window, 'sending', true);
      const send = () => {
        if (!Reflect.get(window, 'sending')) return;
        // Refused at its first argument, once its whole text has been read.
        korvo.invoke('close_panel', { label: 5, filler }).catch(() => setTimeout(send, spacing));
      };
      for (let request = 0; request < inFlight; request++) send();
    },
    length,
    inFlight,
    spacing,
  );
}

const stopSending = (window: AppWindow) =>
  window.page.evaluate(() => Reflect.set(window, 'sending', false));

test('a command round trip, idle and while another window sends large requests or a flood', async () => {
  const desktop = await startDesktop({ size: '1920x1080', sound: false });
  const app = await launch(desktop, { args: ['--autostart'] });
  const asking = await app.hiddenWindow('screenshot_panel_all');
  await roundTrips(asking);
  const idle = await roundTrips(asking);
  report('store.get round trip, idle, median', idle.typical, 'ms');
  report('store.get round trip, idle, 99th percentile', idle.worst, 'ms');

  for (const [name, length, inFlight, spacing] of [
    ['64 MiB requests', LARGE_REQUEST_BYTES, 1, LARGE_REQUEST_SPACING_MS],
    [
      `a flood of 1 MiB requests, ${FLOOD_IN_FLIGHT} at once`,
      FLOOD_REQUEST_BYTES,
      FLOOD_IN_FLIGHT,
      0,
    ],
  ] as const) {
    await startSending(app.main, length, inFlight, spacing);
    const loaded = await roundTrips(asking);
    await stopSending(app.main);
    report(`store.get round trip beside ${name}, median`, loaded.typical, 'ms');
    report(`store.get round trip beside ${name}, 99th percentile`, loaded.worst, 'ms');
    report(`store.get round trip beside ${name}, longest`, loaded.longest, 'ms');
    report(`beside ${name}, against idle, median`, loaded.typical / idle.typical, 'x');
  }
});
