import { readdirSync } from 'node:fs';
import { processTree, readProcess, statOf } from '../../tests/e2e/harness/process';

const TICKS_PER_SECOND = 100;

const total = (root: number | undefined, amount: (pid: number) => number) =>
  processTree(root).reduce((sum, pid) => sum + amount(pid), 0);

/** Of one process alone. */
function megabytesOf(pid: number, field: string): number {
  const line = new RegExp(`^${field}:\\s+(\\d+)`, 'm');
  return Number(line.exec(readProcess(pid, 'smaps_rollup'))?.[1] ?? 0) / 1024;
}

const megabytes = (root: number | undefined, field: string) =>
  total(root, (pid) => megabytesOf(pid, field));

/** The proportional set size of a process and all its descendants. */
export const memoryMb = (root: number | undefined) => megabytes(root, 'Pss');

/** Of one process alone, without its libraries. */
const allocatedMbOf = (pid: number) => megabytesOf(pid, 'Pss_Anon') + megabytesOf(pid, 'Pss_Shmem');

/** The same without the libraries, whose share depends on what else is running. */
export const allocatedMb = (root: number | undefined) => total(root, allocatedMbOf);

export const allocatedMbByKind = (root: number | undefined) => memoryMbByKind(root, allocatedMbOf);

/**
 * The proportional set size of each kind of process in the tree: the main one, renderers, zygotes;
 * or another amount of each process.
 */
export function memoryMbByKind(
  root: number | undefined,
  amount: (pid: number) => number = (pid) => megabytesOf(pid, 'Pss'),
): Map<string, { count: number; mb: number }> {
  const kinds = new Map<string, { count: number; mb: number }>();
  for (const pid of processTree(root)) {
    const kind =
      /--type=(\S+)/.exec(readProcess(pid, 'cmdline').replaceAll('\0', ' '))?.[1] ?? 'main';
    const share = kinds.get(kind) ?? { count: 0, mb: 0 };
    kinds.set(kind, { count: share.count + 1, mb: share.mb + amount(pid) });
  }
  return kinds;
}

/** The processor time that a process and its living descendants have used. */
export function cpuSeconds(root: number | undefined): number {
  const ticks = (pid: number) => {
    const [user = 0, system = 0] = statOf(pid).slice(11, 13).map(Number);
    return user + system;
  };
  return total(root, ticks) / TICKS_PER_SECOND;
}

export const threadCount = (root: number | undefined) =>
  total(root, (pid) => readdirSync(`/proc/${pid}/task`).length);

export const descriptorCount = (root: number | undefined) =>
  total(root, (pid) => readdirSync(`/proc/${pid}/fd`).length);
