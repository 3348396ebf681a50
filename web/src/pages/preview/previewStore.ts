import { create } from 'zustand';
import { currentWindow, dataPath, fs, type PreviewData, type Size } from '@/bridge';
import { type Orientation, orientedSize, UPRIGHT } from './orientation';
import { fitScale, steppedScale } from './zoom';

const NO_SIZE: Size = { width: 0, height: 0 };

interface PreviewState {
  picture: PreviewData | null;
  /** Counts the pictures shown, so that each gets an editor of its own. */
  serial: number;
  isEditing: boolean;
  scale: number;
  orientation: Orientation;
  /** The picture at 100 %, in page pixels. */
  imageSize: Size;
  /** The part of the window that shows the picture. */
  areaSize: Size;
}

export const usePreviewImageStore = create<PreviewState>(() => ({
  picture: null,
  serial: 0,
  isEditing: false,
  scale: 1,
  orientation: UPRIGHT,
  imageSize: NO_SIZE,
  areaSize: NO_SIZE,
}));

const { getState, setState } = usePreviewImageStore;

export function showPicture(picture: PreviewData): void {
  setState(({ serial }) => ({
    picture,
    serial: serial + 1,
    isEditing: picture.mode === 'edit',
    scale: 1,
    orientation: UPRIGHT,
  }));
}

export function setScale(scale: number): void {
  setState({ scale });
}

export function stepScale(direction: 1 | -1): void {
  setScale(steppedScale(getState().scale, direction));
}

export function reorient(change: (orientation: Orientation) => Orientation): void {
  setState({ orientation: change(getState().orientation) });
}

export function scaleToFit(): number {
  const { imageSize, orientation, areaSize } = getState();
  return fitScale(orientedSize(imageSize, orientation), areaSize);
}

/** Closes the window, and with it the working copy that the editor may have left. */
export async function closePreview(): Promise<void> {
  const { picture } = getState();
  // Usually there is none.
  if (picture) await fs.remove(dataPath('Previews', picture.imageName)).catch(() => {});
  await currentWindow.close();
}
