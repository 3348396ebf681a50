import { expect, it } from 'vitest';
import { cacheAsset } from './assetCache';

it.each(['../store.json', 'a/../../b.png', '/etc/passwd', '..\\b.png', '.', ''])(
  'refuses to cache a file named %j',
  async (name) => {
    const cached = cacheAsset('overlays', name, async () => new Blob(['content']));
    await expect(cached).rejects.toThrow('无效的文件名');
  },
);
