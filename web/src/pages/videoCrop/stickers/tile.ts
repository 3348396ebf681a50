export const GRID = 'grid grid-cols-3 gap-2';

export const TILE =
  'relative aspect-square overflow-hidden rounded-lg bg-black/5 outline-1 outline-[#1B77FF] hover:outline dark:bg-white/5';
