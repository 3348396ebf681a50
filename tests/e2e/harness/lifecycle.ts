import { mkdir } from 'node:fs/promises';
import { basename, join } from 'node:path';
import { afterAll, afterEach, beforeEach } from 'vitest';
import { resources } from './resources';

let ownedByFile = 0;

async function stopFrom(index: number) {
  for (const resource of resources.splice(index).reverse()) await resource.stop();
}

beforeEach(() => {
  ownedByFile = resources.length;
});

afterEach(async ({ task }) => {
  if (task.result?.state === 'fail') {
    const name = task.name.replace(/[^\p{L}\p{N}]+/gu, '-').slice(0, 60);
    const folder = join('test-results', basename(task.file.name, '.ts'), name);
    await mkdir(folder, { recursive: true });
    await Promise.allSettled(resources.map((each, i) => each.keepEvidence?.(join(folder, `${i}`))));
    console.error(`The screen and the log are in ${folder}`);
  }
  await stopFrom(ownedByFile);
  // What the file owns outlives the test: a failure must leave the next test nothing of its own.
  if (task.result?.state === 'fail') {
    for (const resource of resources) await resource.recover?.();
  }
});

afterAll(() => stopFrom(0));
