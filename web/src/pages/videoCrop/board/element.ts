import type { Point, Rect, Size } from '@/bridge';
import type { TextConfig } from '../text/textConfig';

export type ElementType = 'text' | 'sticker' | 'custom_sticker';

/** An image laid over the video. Lengths are CSS pixels of the board. */
export interface BoardElement extends Rect {
  id: string;
  type: ElementType;
  /** A file path for a "sticker", an object URL otherwise. */
  imageUrl: string;
  originalWidth: number;
  originalHeight: number;
  /** Clockwise about the centre, in whole degrees as the export takes them. */
  rotation: number;
  scale: number;
  /** What the image of a "text" is drawn from. */
  textConfig?: TextConfig;
}

export interface Corner {
  left: boolean;
  top: boolean;
}

const NARROWEST = 50;
const COPY_OFFSET = 20;

export function generateId(): string {
  return `element_${Date.now()}_${Math.random().toString(36)}`;
}

/** A new image is centred, never enlarged, and covers at most half the board each way. */
export function place(image: Size, board: Size) {
  const ratio = image.width / image.height;
  const width = Math.min(image.width, board.width / 2, (board.height / 2) * ratio);
  const height = width / ratio;
  return {
    x: (board.width - width) / 2,
    y: (board.height - height) / 2,
    width,
    height,
    originalWidth: image.width,
    originalHeight: image.height,
    rotation: 0,
    scale: 1,
  };
}

export function copyOf(element: BoardElement, id: string): BoardElement {
  return { ...element, id, x: element.x + COPY_OFFSET, y: element.y + COPY_OFFSET };
}

/** Drags a corner sideways by `distance`; the opposite corner and the proportions stay. */
export function resize(start: BoardElement, corner: Corner, distance: number) {
  const width = Math.max(NARROWEST, start.width + (corner.left ? -distance : distance));
  const scale = width / start.originalWidth;
  const height = start.originalHeight * scale;
  return {
    x: corner.left ? start.x + start.width - width : start.x,
    y: corner.top ? start.y + start.height - height : start.y,
    width,
    height,
    scale,
  };
}

/** The rotation after the pointer went round `centre` from one point to another. */
export function rotate(rotation: number, centre: Point, from: Point, to: Point): number {
  const angle = ({ x, y }: Point) => (Math.atan2(y - centre.y, x - centre.x) * 180) / Math.PI;
  return Math.round(rotation + angle(to) - angle(from) + 360) % 360;
}

/** The toolbar rises further while the rotate handle is swung up into its place. */
export function toolbarPosition({ x, y, width, rotation }: BoardElement) {
  const handleIsOnTop = rotation >= 90 && rotation < 240;
  return { left: x + width / 2 - 42, top: y - 42 - (handleIsOnTop ? 60 : 0) };
}

/** The element's box in pixels of the exported frame. */
export function toOutputBox(element: BoardElement, board: Size, video: Size, resolution: number) {
  const shrink = resolution / Math.max(video.width, video.height);
  const across = (video.width / board.width) * shrink;
  const down = (video.height / board.height) * shrink;
  return {
    x: Math.round(element.x * across),
    y: Math.round(element.y * down),
    width: Math.max(1, Math.round(element.width * across)),
    height: Math.max(1, Math.round(element.height * down)),
    rotate: element.rotation,
  };
}
