import { linkSync, rmSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { test } from 'vitest';
import { GalleryOnDisk } from '../tests/e2e/fixtures/gallery';
import { centre, launch, Picture, startDesktop } from '../tests/e2e/harness';
import { cpuSeconds, median, medianTime, memoryMb, report, timed } from './runner';

const desktop = await startDesktop({ sound: false });
const disk = new GalleryOnDisk(desktop);
const app = await launch(desktop, { store: { custom_screenshots_path: disk.folder } });
const home = app.main;
await home.page.evaluateOnNewDocument(installProbe);

/** Where the figures of a long gallery are taken. */
const LONG = 5000;
/** Where the engine's caches of pictures have filled. */
const SOME = 1000;
/** The memory of a hidden window is looked at after the collections that follow hiding it. */
const HIDDEN_MS = 60_000;
const IDLE_SECONDS = 30;
/** Until then the page is still busy with its start, which lists the whole gallery twice. */
const SETTLE_MS = 30_000;

// What a capture of a full-HD screen leaves: the picture, and a thumbnail of the tile's height.
const picture = Picture.pattern(1920, 1080).write(desktop.path('picture.png'));
const thumbnail = Picture.pattern(313, 176).write(desktop.path('thumbnail.png'));

/** Items an hour apart; the files are links, since only their names and thumbnails differ. */
function fillTo(items: number) {
  const newest = Date.now();
  for (let i = disk.thumbnailNames().length; i < items; i++) {
    const item = disk.add(newest - i * 3_600_000, 'png', Buffer.alloc(0));
    for (const [from, to] of [
      [picture, item.source],
      [thumbnail, item.thumbnail],
    ]) {
      rmSync(to);
      linkSync(from, to);
    }
  }
}

/** Runs in the page: the time from its start until the first thumbnails have been drawn. */
function timeOfFirstTiles() {
  const pictures = [...document.querySelectorAll('li[data-name] [role=img]')];
  return (
    pictures.length > 0 &&
    pictures.every((picture) => picture.getAttribute('aria-busy') === 'false') &&
    performance.now()
  );
}

async function firstPageTime(items: number) {
  fillTo(items);
  const time = await medianTime(7, async () => {
    await home.page.reload();
    return Number(await (await home.page.waitForFunction(timeOfFirstTiles)).jsonValue());
  });
  report(`first page of a gallery of ${items}`, time, 'ms');
  return time;
}

interface GalleryView {
  /** Of the scrolled content. */
  height: number;
  /** The number of the last tile in the page: the loaded count of a gallery that draws them all. */
  reached: number;
  /** Whether every thumbnail in the page has been drawn. */
  drawn: boolean;
}

/** Runs in every document of the page, for the benchmark's probes. */
function installProbe() {
  const area = () => {
    let element = document.querySelector('li[data-name]')?.parentElement;
    while (element && getComputedStyle(element).overflowY !== 'auto')
      element = element.parentElement;
    return element;
  };
  Object.assign(window, {
    galleryView(): GalleryView | null {
      const tiles = [...document.querySelectorAll<HTMLElement>('li[data-name]')];
      const scroller = area();
      if (!scroller) return null;
      // A gallery that draws only the tiles near the view numbers them.
      const numbers = tiles.map((tile) => Number(tile.getAttribute('aria-posinset') ?? 0));
      return {
        height: scroller.scrollHeight,
        reached: Math.max(tiles.length, ...numbers),
        drawn: [...document.querySelectorAll('li[data-name] [role=img]')].every(
          (picture) => picture.getAttribute('aria-busy') === 'false',
        ),
      };
    },
    /** Puts the end of the gallery `gap` pixels below the view. */
    placeAboveEnd(gap: number) {
      const scroller = area();
      if (scroller) scroller.scrollTop = scroller.scrollHeight - scroller.clientHeight - gap;
    },
  });
}

declare global {
  interface Window {
    galleryView(): GalleryView | null;
    placeAboveEnd(gap: number): void;
  }
}

/** The gallery once its thumbnails in view have been drawn, and it is taller than `height`. */
async function drawnView(height = 0): Promise<GalleryView> {
  const view = await home.page.waitForFunction(
    (lower: number) => {
      const now = window.galleryView();
      return now?.drawn && now.height > lower && now;
    },
    { polling: 'raf' },
    height,
  );
  return (await view.jsonValue()) as GalleryView;
}

/** From one notch of the wheel near the end to the next page's tiles drawn in view. */
async function pageTime(): Promise<number> {
  // The next page loads within 100 pixels of the end, and a notch goes further than 20.
  await home.page.evaluate(() => window.placeAboveEnd(120));
  const { height } = await drawnView();
  return timed(async () => {
    await desktop.wheel('down');
    await drawnView(height);
  });
}

async function pageCost(runs: number) {
  const times = [];
  for (let run = 0; run < runs; run++) times.push(await pageTime());
  return median(times);
}

/** As a user does: bursts of ten notches, each after the tiles of the last are drawn. */
async function wheelUntilLoaded(items: number) {
  while ((await drawnView()).reached < items) await desktop.wheel('down', 10);
}

test('a large gallery opens about as fast as a small one', async () => {
  const small = await firstPageTime(50);
  report(`${LONG} items against 50`, (await firstPageTime(LONG + 500)) / small, 'x', 2);
});

test('an idle home window costs next to nothing', async () => {
  await home.page.reload();
  await home.page.waitForFunction(timeOfFirstTiles);
  // Away from the banner, which stands still under the pointer.
  await desktop.moveTo({ x: 0, y: 0 });
  await sleep(SETTLE_MS);
  const before = cpuSeconds(app.process.pid);
  await sleep(IDLE_SECONDS * 1000);
  const used = (100 * (cpuSeconds(app.process.pid) - before)) / IDLE_SECONDS;
  report('idle processor use, home window shown, of one core', used, '%', 2);
});

test('a page costs the same however many are loaded, and a hidden gallery gives back its memory', async () => {
  await home.page.reload();
  await home.page.waitForFunction(timeOfFirstTiles);
  await sleep(5000);
  const start = memoryMb(app.process.pid);
  await desktop.moveTo(centre(await home.find({ css: 'li[data-name]' })));

  await wheelUntilLoaded(100);
  const early = await pageCost(5);
  await wheelUntilLoaded(SOME);
  await sleep(5000);
  const some = memoryMb(app.process.pid);
  const wheeling = await timed(() => wheelUntilLoaded(LONG));
  const late = await pageCost(5);
  await sleep(5000);
  const scrolled = memoryMb(app.process.pid);
  await home.click('关闭');
  await home.gone();
  await sleep(HIDDEN_MS);
  const hidden = memoryMb(app.process.pid);

  report('a page of 20 at 100 loaded', early, 'ms');
  report(`a page of 20 at ${LONG} loaded, over that`, late / early, 'x', 1.5);
  report(`wheeling from ${SOME} to ${LONG} loaded`, wheeling / 1000, 's');
  report('PSS of all processes with the first page', start, 'MB');
  report(`PSS after scrolling to ${SOME}, over that`, some / start, 'x');
  report(`PSS after scrolling to ${LONG}, over that`, scrolled / start, 'x');
  report(`  over that at ${SOME}`, scrolled / some, 'x', 1.1);
  report(
    `PSS ${HIDDEN_MS / 1000} s after hiding, over that with the first page`,
    hidden / start,
    'x',
    1.1,
  );
});
