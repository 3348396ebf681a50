import { type ChildProcess, execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { readdirSync, readFileSync } from 'node:fs';
import { availableParallelism } from 'node:os';

export function hasEnded(child: ChildProcess): boolean {
  return child.exitCode !== null || child.signalCode !== null;
}

/** Sends the signal and waits for the end; after `graceMs`, if given, it sends SIGKILL. */
export async function end(
  child: ChildProcess,
  signal: NodeJS.Signals = 'SIGTERM',
  graceMs?: number,
) {
  if (hasEnded(child)) return;
  const exited = once(child, 'exit');
  child.kill(signal);
  if (graceMs !== undefined) {
    const grace = setTimeout(() => child.kill('SIGKILL'), graceMs);
    await exited.finally(() => clearTimeout(grace));
  }
  await exited;
}

/** One of a process's files in /proc; empty for a process that has ended meanwhile. */
export function readProcess(pid: number | undefined, file: string): string {
  try {
    return readFileSync(`/proc/${pid}/${file}`, 'utf8');
  } catch {
    return '';
  }
}

/** The fields of "stat" from the state on: the name before it may itself hold blanks. */
export const statOf = (pid: number) =>
  readProcess(pid, 'stat')
    .replace(/^.*\) /, '')
    .split(' ');

export const isRunning = (pid: number) => /^[^Z]/.test(statOf(pid)[0]);

/** A process, followed by all its descendants. */
export function processTree(root: number | undefined): number[] {
  const all = readdirSync('/proc').map(Number).filter(Number.isInteger);
  const parents = new Map(all.map((pid) => [pid, Number(statOf(pid)[1])]));
  const members = all.filter((pid) => pid === root);
  for (const member of members) members.push(...all.filter((pid) => parents.get(pid) === member));
  return members;
}

/** The members of a process tree whose command line, joined by blanks, matches. */
export function findProcesses(root: number | undefined, command: RegExp): number[] {
  return processTree(root).filter((pid) =>
    command.test(readProcess(pid, 'cmdline').replaceAll('\0', ' ')),
  );
}

/**
 * Makes a process's main thread fall behind, as on a busy machine, while its other threads go
 * on: it shares one processor with a busy loop, at the lowest share that anyone may give a thread
 * of their own. Returns what gives the processor back; the share stays, for raising it again is
 * root's alone, so starve only a process that ends soon after.
 */
export function starveMainThread(pid: number): () => void {
  const processor = String(availableParallelism() - 1);
  const busy = spawn('taskset', ['-c', processor, 'sh', '-c', 'while :; do :; done']);
  const set = (...command: string[]) => execFileSync(command[0], command.slice(1));
  try {
    set('taskset', '-p', '-c', processor, String(pid));
    set('renice', '-n', '19', '-p', String(pid));
  } catch (error) {
    busy.kill('SIGKILL');
    throw error;
  }
  return () => {
    busy.kill('SIGKILL');
    if (isRunning(pid)) set('taskset', '-p', '-c', `0-${processor}`, String(pid));
  };
}
