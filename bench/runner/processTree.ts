import { readdirSync } from 'node:fs';
import { processTree, readProcess, statOf } from '../../tests/e2e/harness/process';

const TICKS_PER_SECOND = 100;

const total = (root: number | undefined, amount: (pid: number) => number) =>
  processTree(root).reduce((sum, pid) => sum + amount(pid), 0);

function megabytes(root: number | undefined, field: string): number {
  const line = new RegExp(`^${field}:\\s+(\\d+)`, 'm');
  return total(root, (pid) => Number(line.exec(readProcess(pid, 'smaps_rollup'))?.[1] ?? 0)) / 1024;
}

/** The proportional set size of a process and all its descendants. */
export const memoryMb = (root: number | undefined) => megabytes(root, 'Pss');

/** The same without the libraries, whose share depends on what else is running. */
export const allocatedMb = (root: number | undefined) =>
  megabytes(root, 'Pss_Anon') + megabytes(root, 'Pss_Shmem');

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
