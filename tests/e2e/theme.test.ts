import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { expect, test } from 'vitest';
import { type App, launch, startDesktop } from './harness';
import { SCHEME, SettingsPortal } from './harness/portal';

const desktop = await startDesktop({ sound: false });
const gtkSettings = desktop.path('.config/gtk-3.0/settings.ini');

/** The green of the home window's background: high when light, low when dark. */
const mainBrightness = async (app: App) =>
  (await app.main.capture()).colourAt({ x: 200, y: 20 })[1];

/** Which of every page of the application, shown or hidden, is dark. */
async function darkPages(app: App): Promise<Record<string, boolean>> {
  const pages: Record<string, boolean> = {};
  for (const label of await app.windowLabels()) {
    const window = await app.hiddenWindow(label);
    pages[label] = await window.page.evaluate(() =>
      document.documentElement.classList.contains('dark'),
    );
  }
  return pages;
}

async function expectTheme(app: App, dark: boolean) {
  await expect
    .poll(() => mainBrightness(app))
    .toSatisfy((green) => (dark ? green < 80 : green > 200));
  const pages = await darkPages(app);
  expect(Object.keys(pages).length).toBeGreaterThan(4);
  expect(pages).toEqual(Object.fromEntries(Object.keys(pages).map((label) => [label, dark])));
}

async function openEveryKindOfHost(app: App) {
  await app.invoke('create_window', { label: 'about_window' });
  await app.window('about_window');
}

test('every page follows the colour scheme of the settings portal, to dark and back', async () => {
  const portal = await SettingsPortal.start(desktop, SCHEME.light);
  const app = await launch(desktop);
  await openEveryKindOfHost(app);
  await expectTheme(app, false);

  portal.set(SCHEME.dark);
  await expectTheme(app, true);
  portal.set(SCHEME.light);
  await expectTheme(app, false);
  await app.quit();
});

test('every page follows a GTK settings file whose folder came after the start', async () => {
  rmSync(dirname(gtkSettings), { recursive: true, force: true });
  const app = await launch(desktop);
  await openEveryKindOfHost(app);
  await expectTheme(app, false);

  mkdirSync(dirname(gtkSettings), { recursive: true });
  writeFileSync(gtkSettings, '[Settings]\ngtk-application-prefer-dark-theme=1\n');
  await expectTheme(app, true);
  writeFileSync(gtkSettings, '[Settings]\ngtk-application-prefer-dark-theme=0\n');
  await expectTheme(app, false);
  await app.quit();
});
