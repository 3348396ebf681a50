export { median, medianTime, report, timed } from './figures';
export {
  allocatedMb,
  allocatedMbByKind,
  cpuSeconds,
  descriptorCount,
  memoryMb,
  memoryMbByKind,
  threadCount,
} from './processTree';
