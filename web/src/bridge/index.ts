export * from './commands';
export * from './desktop';
export * from './events';
export * from './files';
export * from './hooks';
export * from './log';
export * from './paths';
export type * from './records';
export * from './savePaths';
export type * from './settings';
export {
  type AppInfo,
  appInfo,
  type Deployment,
  type ThemeName,
} from './shell';
export * from './store';
export * from './window';
