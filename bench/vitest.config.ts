import { defineConfig } from 'vitest/config';
import endToEnd from '../tests/e2e/vitest.config.ts';

// Benchmarks drive the application as the end-to-end tests do, one at a time.
export default defineConfig({
  test: {
    ...endToEnd.test,
    include: ['bench/*.bench.ts'],
    maxWorkers: 1,
    testTimeout: 900_000,
    disableConsoleIntercept: true,
  },
});
