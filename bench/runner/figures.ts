import { expect } from 'vitest';

/** Prints a figure. One above its limit fails the benchmark, after the others have been printed. */
export function report(name: string, value: number, unit: string, limit?: number) {
  const figure = value.toFixed(value < 10 ? 2 : 0).padStart(8);
  const verdict =
    limit === undefined ? '' : `${value <= limit ? 'within' : 'OVER'} the limit of ${limit}`;
  console.log(`${name.padEnd(60)}${figure} ${unit.padEnd(5)}${verdict}`);
  if (limit !== undefined) expect.soft(value, name).toBeLessThanOrEqual(limit);
}

export function median(values: number[]): number {
  return [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)] ?? Number.NaN;
}

/** In milliseconds. */
export async function timed(action: () => Promise<unknown>): Promise<number> {
  const start = performance.now();
  await action();
  return performance.now() - start;
}

/** The median of the times that `measure` returns, after one run to warm up. */
export async function medianTime(runs: number, measure: () => Promise<number>): Promise<number> {
  await measure();
  const times = [];
  for (let run = 0; run < runs; run++) times.push(await measure());
  return median(times);
}
