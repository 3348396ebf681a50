import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { expect, test } from 'vitest';
import { launch, startDesktop } from './harness';

test('the Debian package can be installed, and its program starts', async () => {
  const desktop = await startDesktop({ sound: false });
  const [packages, root] = [desktop.path('packages'), desktop.path('root')];
  execFileSync('cpack', ['--config', 'build/CPackConfig.cmake', '-B', packages]);
  const deb = `${packages}/${readdirSync(packages).find((name) => name.endsWith('.deb'))}`;

  const depends = String(await desktop.run('dpkg-deb', '--field', deb, 'Depends'));
  for (const needed of ['ffmpeg', 'libqt6webenginecore6-bin', 'libpulse0'])
    expect(depends).toContain(needed);
  // Fails if a dependency does not exist; the machine itself is left alone.
  await desktop.run('apt-get', 'install', '--simulate', deb);

  await desktop.run('dpkg-deb', '--extract', deb, root);
  await desktop.run(
    'desktop-file-validate',
    `${root}/usr/share/applications/korvo-screenshot.desktop`,
  );
  expect(existsSync(`${root}/usr/share/icons/hicolor/scalable/apps/korvo-screenshot.svg`)).toBe(
    true,
  );
  const app = await launch(desktop, { executable: `${root}/usr/bin/korvo-screenshot` });
  await app.main.find('我的图片');
  expect(await app.quit()).toBe(0);
});
