import { fileStem } from '@/bridge';

// A pin window's label is all that tells its page which file to show.
const PREFIX = 'pin_panel_';

export const pinLabel = (file: string) => PREFIX + fileStem(file);
export const pinnedFileName = (label: string) => `${label.slice(PREFIX.length)}.png`;
