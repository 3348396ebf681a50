import { test } from 'vitest';
import { GalleryOnDisk } from '../tests/e2e/fixtures/gallery';
import { launch, startDesktop } from '../tests/e2e/harness';
import { medianTime, report } from './runner';

const desktop = await startDesktop({ sound: false });
const disk = new GalleryOnDisk(desktop);
const app = await launch(desktop, { store: { custom_screenshots_path: disk.folder } });

/** Runs in the page: the time from its start until the first thumbnails have loaded. */
function timeOfFirstTiles() {
  const images = [...document.querySelectorAll<HTMLImageElement>('li[data-name] img')];
  return images.length > 0 && images.every((image) => image.complete) && performance.now();
}

async function firstPageTime(items: number) {
  const newest = Date.now();
  for (let i = disk.thumbnailNames().length; i < items; i++) disk.add(newest - i * 3_600_000);
  const time = await medianTime(7, async () => {
    await app.main.page.reload();
    return Number(await (await app.main.page.waitForFunction(timeOfFirstTiles)).jsonValue());
  });
  report(`first page of a gallery of ${items}`, time, 'ms');
  return time;
}

test('a large gallery opens about as fast as a small one', async () => {
  const small = await firstPageTime(50);
  report('5,000 items against 50', (await firstPageTime(5000)) / small, 'x', 2);
});
