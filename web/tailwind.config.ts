import type { Config } from 'tailwindcss';

export default {
  content: { relative: true, files: ['./*.html', './src/**/*.{ts,tsx}'] },
  // The engine's colour-scheme query does not follow the desktop; the shell tells us instead.
  darkMode: 'class',
} satisfies Config;
