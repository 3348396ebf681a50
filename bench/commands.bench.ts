import { test } from 'vitest';
import { type AppWindow, launch, startDesktop } from '../tests/e2e/harness';
import type { Shell } from '../tests/e2e/harness/pages';
import { median, report } from './runner';

declare const korvo: Shell;

const TRIPS = 300;
/** Between two round trips, so that they spread over several large requests. */
const TRIP_SPACING_MS = 10;
/** A request as large as a data URL of a whole 4K screenshot. */
const LARGE_REQUEST_BYTES = 20_000_000;
const LARGE_REQUEST_SPACING_MS = 500;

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

test('a command round trip, idle and while another window sends large requests', async () => {
  const desktop = await startDesktop({ size: '1920x1080', sound: false });
  const app = await launch(desktop, { args: ['--autostart'] });
  const asking = await app.hiddenWindow('screenshot_panel_all');
  await roundTrips(asking);
  const idle = await roundTrips(asking);

  // The home window sends large requests, one at a time, until told to stop.
  await app.main.page.evaluate(
    (length, spacing) => {
      const filler = 'x'.repeat(length);
      Reflect.set(window, 'sending', true);
      const send = () => {
        if (!Reflect.get(window, 'sending')) return;
        korvo.invoke('close_panel', { label: 5, filler }).catch(() => setTimeout(send, spacing));
      };
      send();
    },
    LARGE_REQUEST_BYTES,
    LARGE_REQUEST_SPACING_MS,
  );
  const loaded = await roundTrips(asking);
  await app.main.page.evaluate(() => Reflect.set(window, 'sending', false));

  report('store.get round trip, idle, median', idle.typical, 'ms');
  report('store.get round trip, idle, 99th percentile', idle.worst, 'ms');
  report('store.get round trip beside large requests, median', loaded.typical, 'ms');
  report('store.get round trip beside large requests, 99th percentile', loaded.worst, 'ms');
  report('store.get round trip beside large requests, longest', loaded.longest, 'ms');
  report('beside large requests, against idle, median', loaded.typical / idle.typical, 'x');
});
