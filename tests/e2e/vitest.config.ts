import { availableParallelism } from 'node:os';
import { defineConfig } from 'vitest/config';
import { PATIENCE_MS } from './harness/until.ts';

export default defineConfig({
  test: {
    include: ['tests/e2e/*.test.ts'],
    setupFiles: ['tests/e2e/harness/lifecycle.ts'],
    // Each file runs a desktop and a browser engine of its own.
    maxWorkers: Math.max(1, Math.floor(availableParallelism() / 2)),
    testTimeout: 6 * PATIENCE_MS,
    hookTimeout: 4 * PATIENCE_MS,
    expect: { poll: { timeout: PATIENCE_MS, interval: 50 } },
  },
});
