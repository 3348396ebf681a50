import { dataPath, dirName, fs } from '@/bridge';

type AssetFolder = 'overlays' | 'ttf';

/** Names come from the server, so one that leads out of the folder is refused. */
function assetPath(folder: AssetFolder, name: string): string {
  const isPlain = (part: string) => !['', '.', '..'].includes(part) && !/[\\\0]/.test(part);
  if (!name.split('/').every(isPlain)) throw new Error(`无效的文件名: ${name}`);
  return dataPath('Assets', folder, name);
}

/** The path of a cached file; null when it has not been downloaded yet. */
export async function findAsset(folder: AssetFolder, name: string): Promise<string | null> {
  const path = assetPath(folder, name);
  return (await fs.exists(path)) ? path : null;
}

/** Keeps downloaded content for next time, and answers its path. */
export async function keepAsset(folder: AssetFolder, name: string, content: Blob): Promise<string> {
  const path = assetPath(folder, name);
  if (content.size === 0) throw new Error(`下载的文件为空: ${name}`);
  await fs.mkdir(dirName(path), { recursive: true });
  await fs.writeBlob(path, content);
  return path;
}

/** The path of a cached file, which is downloaded on first use. */
export async function cacheAsset(
  folder: AssetFolder,
  name: string,
  download: () => Promise<Blob>,
): Promise<string> {
  return (await findAsset(folder, name)) ?? keepAsset(folder, name, await download());
}
