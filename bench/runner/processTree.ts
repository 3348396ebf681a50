import { readdirSync, readFileSync } from 'node:fs';

const TICKS_PER_SECOND = 100;

/** Empty for a process that has ended meanwhile. */
function read(pid: number, file: string): string {
  try {
    return readFileSync(`/proc/${pid}/${file}`, 'utf8');
  } catch {
    return '';
  }
}

function status(pid: number) {
  // The fields after the name, which may itself hold blanks.
  const [, parent, ...rest] = read(pid, 'stat')
    .replace(/^.*\) /, '')
    .split(' ')
    .map(Number);
  return { pid, parent, ticks: (rest[9] ?? 0) + (rest[10] ?? 0) };
}

function tree(root: number | undefined) {
  const all = readdirSync('/proc').map(Number).filter(Number.isInteger).map(status);
  const members = all.filter(({ pid }) => pid === root);
  for (const { pid } of members) members.push(...all.filter(({ parent }) => parent === pid));
  return members;
}

/** The proportional set size of a process and all its descendants. */
export function memoryMb(root: number | undefined): number {
  const kilobytes = (pid: number) =>
    Number(/^Pss:\s+(\d+)/m.exec(read(pid, 'smaps_rollup'))?.[1] ?? 0);
  return tree(root).reduce((sum, { pid }) => sum + kilobytes(pid), 0) / 1024;
}

/** The processor time that a process and its living descendants have used. */
export function cpuSeconds(root: number | undefined): number {
  return tree(root).reduce((sum, { ticks }) => sum + ticks, 0) / TICKS_PER_SECOND;
}
