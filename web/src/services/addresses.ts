import { appInfo, type Deployment } from '@/bridge';

export const deployment = (): Deployment => appInfo().deployment;

/** The address of a file on the static host, such as "/img/x.png"; null when there is no host. */
export function staticUrl(path: string): string | null {
  const { staticHost } = deployment();
  return staticHost ? `${staticHost}/ai-screenshot/static${path}` : null;
}
