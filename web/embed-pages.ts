import { readdir, readFile, writeFile } from 'node:fs/promises';
import { join, relative } from 'node:path';
import { promisify } from 'node:util';
import { brotliCompress, constants } from 'node:zlib';
import type { Plugin } from 'vite';

// The top quality takes ten times as long, to save a tenth.
const QUALITY = { params: { [constants.BROTLI_PARAM_QUALITY]: 7 } };

async function compressedFiles(folder: string) {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true });
  const paths = entries.filter((e) => e.isFile()).map((e) => join(e.parentPath, e.name));
  return Promise.all(
    paths.sort().map(async (path) => ({
      key: `/${relative(folder, path)}`,
      bytes: await promisify(brotliCompress)(await readFile(path), QUALITY),
    })),
  );
}

/** Packs the built pages into one blob, with the index that src/embedded_pages.cpp includes. */
export function embedPages(): Plugin {
  return {
    name: 'embed-pages',
    async writeBundle({ dir = '.' }) {
      const files = await compressedFiles(dir);
      const rows = files.map(({ key, bytes }) => `{${JSON.stringify(key)}, ${bytes.length}},\n`);
      await writeFile(join(dir, 'pages.bin'), Buffer.concat(files.map((file) => file.bytes)));
      await writeFile(join(dir, 'pages.inc'), rows.join(''));
    },
  };
}
