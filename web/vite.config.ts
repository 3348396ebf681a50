import { readdirSync } from 'node:fs';
import { resolve } from 'node:path';
import react from '@vitejs/plugin-react';
import tailwind from 'tailwindcss';
import type { Plugin } from 'vite';
import { defineConfig } from 'vitest/config';
import { embedPages } from './embed-pages.ts';

const root = import.meta.dirname;

// Markup that reaches a page by any way, a file of the disk shown in it included, cannot run: scripts
// come only from the page's own host, and none is written inline.
const SCRIPT_POLICY = "script-src 'self'; object-src 'none'; base-uri 'none'";

/** Puts the policy first in every built page, before anything it governs. */
function scriptPolicy(): Plugin {
  return {
    name: 'script-policy',
    apply: 'build',
    transformIndexHtml: () => [
      {
        tag: 'meta',
        attrs: { 'http-equiv': 'Content-Security-Policy', content: SCRIPT_POLICY },
        injectTo: 'head-prepend',
      },
    ],
  };
}
const entryPages = readdirSync(root).filter((name) => name.endsWith('.html'));

export default defineConfig({
  root,
  plugins: [react(), scriptPolicy(), embedPages()],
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
