import { appProcess, type DirEntry, dataPath, fs, invoke, recordings } from '@/bridge';

const APP_FOLDERS = ['Screenshots', 'Thumbnails', 'Previews', 'ScreenRecordings', 'Pins', 'Assets'];

export const refreshScreenshots = () => invoke('reflash_screenshots');

export async function ensureAppFolders() {
  for (const folder of APP_FOLDERS) {
    if (!(await fs.exists(dataPath(folder)))) await fs.mkdir(dataPath(folder));
  }
  await refreshScreenshots();
}

async function removeEntries(folder: string, isLeftover: (entry: DirEntry) => boolean) {
  const entries = await fs.readDir(dataPath(folder));
  await Promise.all(
    entries
      .filter(isLeftover)
      .map(({ name }) => fs.remove(dataPath(folder, name), { recursive: true })),
  );
}

/** Removes what the previous run left behind. After a reload the folders hold live work instead. */
export async function cleanWorkFolders() {
  if (!(await appProcess.claimOnce('clean_work_folders'))) return;
  await Promise.allSettled([
    // The back end knows which recordings the previous run still owed the user.
    recordings.clean(),
    removeEntries('Previews', (entry) => entry.isFile),
    removeEntries('Pins', (entry) => entry.isFile),
  ]);
}
