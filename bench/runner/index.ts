export { median, medianTime, report, timed } from './figures';
export { cpuSeconds, descriptorCount, memoryMb, threadCount } from './processTree';
