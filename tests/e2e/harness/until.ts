import { setTimeout as sleep } from 'node:timers/promises';

/** How long a wait lasts before it fails. Generous: it is only ever spent by a failing test. */
export const PATIENCE_MS = 30_000;

type Nothing = false | null | undefined | 0 | '';

/** Thrown by a probe when what it waits for can no longer come: the wait fails at once. */
export class Hopeless extends Error {}

/**
 * Polls until `probe` gives something truthy, and returns that. Throwing counts as "not yet",
 * but for `Hopeless`.
 */
export async function until<T>(
  what: string,
  probe: () => T | Nothing | Promise<T | Nothing>,
  { timeout = PATIENCE_MS, interval = 40 } = {},
): Promise<T> {
  const failure = new Error(`Timed out waiting for ${what}`);
  const deadline = Date.now() + timeout;
  do {
    try {
      const value = await probe();
      if (value) return value;
      failure.cause = undefined;
    } catch (error) {
      if (error instanceof Hopeless) throw error;
      failure.cause = error;
    }
    await sleep(interval);
  } while (Date.now() < deadline);
  throw failure;
}
