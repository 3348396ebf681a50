export { median, medianTime, report, timed } from './figures';
export {
  allocatedMb,
  cpuSeconds,
  descriptorCount,
  memoryMb,
  memoryMbByKind,
  threadCount,
} from './processTree';
