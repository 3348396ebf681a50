import { fileUrl, fs, invoke, joinPath, type PlayOrder } from '@/bridge';

interface Variant {
  file: string;
  /** The play orders to generate, in turn, for this one to exist. */
  madeOf: PlayOrder[];
  covers: string;
}

const VARIANTS: Record<PlayOrder, Variant> = {
  normal: { file: 'record.mp4', madeOf: [], covers: 'covers' },
  reverse: { file: 'record-reverse.mp4', madeOf: ['reverse'], covers: 'covers' },
  boomerang: {
    file: 'record-boomerang.mp4',
    madeOf: ['reverse', 'boomerang'],
    covers: 'boomerang-covers',
  },
};

/** The address of the video in a play order; `onGenerate` is called when it must be made first. */
export async function variantUrl(outputPath: string, order: PlayOrder, onGenerate: () => void) {
  const pathOf = (playOrder: PlayOrder) => joinPath(outputPath, VARIANTS[playOrder].file);
  for (const playOrder of VARIANTS[order].madeOf) {
    if (await fs.exists(pathOf(playOrder))) continue;
    onGenerate();
    await invoke('generate_video_play_order', { outputPath, playOrder });
  }
  return fileUrl(pathOf(order));
}

export async function coverUrls(outputPath: string, order: PlayOrder): Promise<string[]> {
  const folder = joinPath(outputPath, VARIANTS[order].covers);
  const names = (await fs.readDir(folder)).map(({ name }) => name).sort();
  if (order !== 'normal') names.reverse();
  return names.map((name) => fileUrl(joinPath(folder, name)));
}
