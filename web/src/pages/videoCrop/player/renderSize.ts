import type { Size } from '@/bridge';

export const PLAYER_AREA: Size = { width: 926, height: 672 };

/** The size at which a video fills the player area; a small one is enlarged. */
export function renderSize({ width, height }: Size): Size {
  const isWider = width * PLAYER_AREA.height >= height * PLAYER_AREA.width;
  return isWider
    ? { width: PLAYER_AREA.width, height: Math.floor((PLAYER_AREA.width * height) / width) }
    : { width: Math.floor((PLAYER_AREA.height * width) / height), height: PLAYER_AREA.height };
}
