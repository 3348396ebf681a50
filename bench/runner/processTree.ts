import { readdirSync } from 'node:fs';
import { processTree, readProcess, statOf } from '../../tests/e2e/harness/process';

const TICKS_PER_SECOND = 100;

const total = (root: number | undefined, amount: (pid: number) => number) =>
  processTree(root).reduce((sum, pid) => sum + amount(pid), 0);

/** The proportional set size of a process and all its descendants. */
export function memoryMb(root: number | undefined): number {
  const kilobytes = (pid: number) =>
    Number(/^Pss:\s+(\d+)/m.exec(readProcess(pid, 'smaps_rollup'))?.[1] ?? 0);
  return total(root, kilobytes) / 1024;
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
