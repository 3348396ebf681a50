import { readdirSync } from 'node:fs';
import { basename, resolve } from 'node:path';
import react from '@vitejs/plugin-react';
import tailwind from 'tailwindcss';
import type { Plugin } from 'vite';
import { defineConfig } from 'vitest/config';
import { embedPages } from './embed-pages.ts';

const root = import.meta.dirname;

// Markup that reaches a page by any way, a file of the disk shown in it included, cannot run: scripts
// come only from the page's own host, and none is written inline. Nor can it load anything from
// elsewhere: every kind of load is kept to the page's host, the files that the back end serves, and
// the services that the page itself talks to.
const SERVICE_HOSTS = {
  'index.html': ['analyticsHost', 'apiHost', 'bucketHost', 'staticHost'],
  'dialog.html': ['apiHost', 'bucketHost', 'staticHost'],
  'videoCrop.html': ['analyticsHost', 'apiHost', 'bucketHost', 'staticHost'],
  'preview.html': ['analyticsHost'],
  'screenshot.html': ['analyticsHost'],
  'scrollScreenshot.html': ['analyticsHost'],
  'screenRecording.html': [],
} satisfies Record<string, string[]>;

/** The page's policy. The back end puts each host's origin for its `%key%` as it serves the page. */
function policyOf(page: string) {
  if (!(page in SERVICE_HOSTS)) throw new Error(`${page} needs a row in SERVICE_HOSTS`);
  const hosts = SERVICE_HOSTS[page as keyof typeof SERVICE_HOSTS].map((key) => `%${key}%`);
  const loads = ["'self'", 'korvo-file:', 'data:', 'blob:', ...hosts].join(' ');
  return [
    "default-src 'self'",
    "script-src 'self'",
    "worker-src 'self' blob:",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
    // The component library writes its styles into the page as it renders.
    "style-src 'self' 'unsafe-inline'",
    ...['img-src', 'media-src', 'font-src', 'connect-src'].map((kind) => `${kind} ${loads}`),
  ].join('; ');
}

/** Puts the policy first in every built page, before anything it governs. */
function loadPolicy(): Plugin {
  return {
    name: 'load-policy',
    apply: 'build',
    transformIndexHtml: (_html, { filename }) => [
      {
        tag: 'meta',
        attrs: { 'http-equiv': 'Content-Security-Policy', content: policyOf(basename(filename)) },
        injectTo: 'head-prepend',
      },
    ],
  };
}
const entryPages = readdirSync(root).filter((name) => name.endsWith('.html'));

export default defineConfig({
  root,
  plugins: [react(), loadPolicy(), embedPages()],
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
