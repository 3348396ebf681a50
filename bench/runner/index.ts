export { median, medianTime, report, timed } from './figures';
export { allocatedMb, cpuSeconds, descriptorCount, memoryMb, threadCount } from './processTree';
