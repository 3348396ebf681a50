import type { ImageOperation, Size } from '@/bridge';

/** The picture is mirrored first and turned afterwards, on screen as in the saved file. */
export interface Orientation {
  /** Degrees clockwise. */
  rotate: 0 | 90 | 180 | 270;
  scaleX: number;
  scaleY: number;
}

export const UPRIGHT: Orientation = { rotate: 0, scaleX: 1, scaleY: 1 };

function liesOnItsSide({ rotate }: Orientation): boolean {
  return rotate % 180 !== 0;
}

export function turned(orientation: Orientation, degrees: 90 | -90): Orientation {
  return {
    ...orientation,
    rotate: ((orientation.rotate + degrees + 360) % 360) as Orientation['rotate'],
  };
}

/** Mirrors what is on screen, which for a picture on its side is the picture's other axis. */
export function flipped(
  orientation: Orientation,
  direction: 'horizontal' | 'vertical',
): Orientation {
  const axis = (direction === 'horizontal') !== liesOnItsSide(orientation) ? 'scaleX' : 'scaleY';
  return { ...orientation, [axis]: -orientation[axis] };
}

export function orientedSize(size: Size, orientation: Orientation): Size {
  return liesOnItsSide(orientation) ? { width: size.height, height: size.width } : size;
}

export function cssTransform({ rotate, scaleX, scaleY }: Orientation): string {
  return `rotate(${rotate}deg) scale(${scaleX}, ${scaleY})`;
}

/** What the back end must do to the file to get the picture on screen. */
export function editOperations({ rotate, scaleX, scaleY }: Orientation): ImageOperation[] {
  const operations: ImageOperation[] = [];
  if (scaleX < 0) operations.push('fliph');
  if (scaleY < 0) operations.push('flipv');
  if (rotate !== 0) operations.push(`rotate${rotate}`);
  return operations;
}
