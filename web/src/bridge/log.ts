import { shell } from './shell';

function describe(value: unknown): string {
  if (typeof value !== 'object' || value instanceof Error) return String(value);
  try {
    return JSON.stringify(value);
  } catch {
    return String(value);
  }
}

function write(level: 'info' | 'warn' | 'error', parts: unknown[]) {
  shell()
    .invoke('log.write', { level, message: parts.map(describe).join(' ') })
    // Reporting this failure would come straight back here.
    .catch(() => {});
}

export const log = {
  info: (...parts: unknown[]) => write('info', parts),
  warn: (...parts: unknown[]) => write('warn', parts),
};

/** A rejection handler that logs the failure after `text`. */
export const logFailure = (text: string) => (error: unknown) => console.error(text, error);

/**
 * Copies the console's errors, and rejections nobody handles, to the application log. The log
 * takes only what a message begins with; the console keeps the rest.
 */
export function forwardConsoleError() {
  const print = console.error;
  console.error = (...parts: unknown[]) => {
    print(...parts);
    write('error', parts.slice(0, 1));
  };
  window.addEventListener('unhandledrejection', ({ reason }) => write('error', [reason]));
}
