export { median, medianTime, report, timed } from './figures';
export { cpuSeconds, memoryMb } from './processTree';
