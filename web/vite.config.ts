import { readdirSync } from 'node:fs';
import { resolve } from 'node:path';
import react from '@vitejs/plugin-react';
import tailwind from 'tailwindcss';
import { defineConfig } from 'vitest/config';
import { embedPages } from './embed-pages.ts';

const root = import.meta.dirname;
const entryPages = readdirSync(root).filter((name) => name.endsWith('.html'));

export default defineConfig({
  root,
  plugins: [react(), embedPages()],
  resolve: { alias: { '@': resolve(root, 'src') } },
  css: { postcss: { plugins: [tailwind({ config: resolve(root, 'tailwind.config.ts') })] } },
  build: {
    target: 'chrome102',
    outDir: resolve(root, '../build/web'),
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    reportCompressedSize: false,
    chunkSizeWarningLimit: 1500,
    rolldownOptions: { input: entryPages.map((name) => resolve(root, name)) },
  },
  test: { include: ['src/**/*.test.ts'] },
});
