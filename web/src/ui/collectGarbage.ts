/**
 * Collects the page's garbage now. The engine collects by need, and an idle page has none, so what
 * a hidden page let go of would stay in memory. The shell has the engine expose its collector.
 */
export const collectGarbage = () => (globalThis as { gc?: () => void }).gc?.();
