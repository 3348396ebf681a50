export type ThemeName = 'light' | 'dark';

/** Addresses have no trailing slash and are empty when the deployment leaves them unset. */
export interface Deployment {
  apiHost: string;
  staticHost: string;
  bucketHost: string;
  analyticsHost: string;
  websiteUrl: string;
  productSiteUrl: string;
  otherProductSiteUrl: string;
  reportKey: string;
}

export interface AppInfo {
  name: string;
  version: string;
  frameworkVersion: string;
  platform: string;
  osVersion: string;
  arch: string;
  locale: string;
  /** The theme when the page was loaded; `useSystemTheme` follows later changes. */
  theme: ThemeName;
  dirs: { data: string; log: string };
  deployment: Deployment;
}

/** The object that the shell injects before any script of the page runs. */
export interface Shell {
  label: string;
  info: AppInfo;
  /** Calls reach the back end in the order they were made; a failure rejects with its text. */
  invoke<Result = null>(name: string, args: object): Promise<Result>;
  onEvent(handler: (event: string, payload: unknown, target: string | null) => void): void;
}

declare const korvo: Shell;

// Looked up on use, so that pure modules can be imported where there is no shell.
export const shell = (): Shell => korvo;

export const appInfo = (): AppInfo => shell().info;
