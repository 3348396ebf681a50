import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { expect, onTestFinished, test } from 'vitest';
import { report } from './runner';

type Figures = Record<'early' | 'late' | 'encode' | 'save' | 'rows' | 'peakOverRaw', number>;

test('stitching 1920x1080 frames into 50,000 rows', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'korvo-bench-'));
  onTestFinished(() => rmSync(folder, { recursive: true }));
  const { stdout } = await promisify(execFile)('build/stitcher-bench', [join(folder, 'long.png')], {
    maxBuffer: 2 ** 26,
  });
  // The stitcher's log comes first.
  const figures: Figures = JSON.parse(stdout.slice(stdout.lastIndexOf('{')));

  expect(figures.rows).toBeGreaterThanOrEqual(50_000);
  report('scroll step at 2,000 rows', figures.early, 'ms');
  report('scroll step at 20,000 rows, against 2,000', figures.late / figures.early, 'x', 1.5);
  report(
    'matching a frame, against a default PNG encode of it',
    figures.early / figures.encode,
    'x',
    3,
  );
  report('saving 50,000 rows', figures.save, 'ms');
  report('peak memory, against the raw picture', figures.peakOverRaw, 'x', 3);
});
