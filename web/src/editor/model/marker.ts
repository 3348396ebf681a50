import { clamp, type Point, type Rect, type Size } from '@/selection/rect';
import { SIZES, type ToolSettings } from './settings';
import { CmpType, type MarkerCmp } from './shapes';

export const MAX_MARKER_NUMBER = 99;
export const LABEL_BORDER = 2;
const LABEL_GAP = 20;
/** How far above the circle an elbowed connector runs. */
const ELBOW_CLEARANCE = 10;
/** How far from the label's right edge it comes down. */
const ELBOW_INSET = 14;

function emptyLabelWidth(diameter: number): number {
  return diameter / 2 + ELBOW_INSET;
}

/** A marker centred on `at`, its label to the right, or to the left where the area ends first. */
export function placeMarker(
  id: string,
  at: Point,
  settings: ToolSettings,
  areaWidth: number,
): MarkerCmp | null {
  if (settings.serialNumber > MAX_MARKER_NUMBER) return null;
  const { markerDiameter: diameter, fontSize } = SIZES[settings.size];
  const radius = diameter / 2;
  const flipped = at.x + radius + LABEL_GAP + diameter > areaWidth;
  return {
    id,
    type: CmpType.SerialNumber,
    number: settings.serialNumber,
    center: at,
    diameter,
    label: {
      x: flipped
        ? at.x - diameter - LABEL_GAP + emptyLabelWidth(diameter)
        : at.x + radius + LABEL_GAP,
      y: at.y - radius - (fontSize + 8 - radius) / 2,
    },
    growsLeft: flipped,
    isElbowed: flipped,
    text: '',
    color: settings.color,
    fontSize,
  };
}

/** Where the label lies, given the room that its padded text takes. */
export function labelBox({ label, growsLeft, diameter }: MarkerCmp, text: Size): Rect {
  const width = Math.max(Math.ceil(text.width), emptyLabelWidth(diameter));
  return {
    x: growsLeft ? label.x - width : label.x,
    y: label.y,
    width,
    height: Math.ceil(text.height),
  };
}

/** The marker after its circle or its label was dragged to these places. */
export function movedMarker(marker: MarkerCmp, center: Point, box: Rect): MarkerCmp {
  const growsLeft = box.x + box.width <= center.x;
  return {
    ...marker,
    center,
    label: { x: growsLeft ? box.x + box.width : box.x, y: box.y },
    growsLeft,
    isElbowed: false,
  };
}

/** The line from the circle's centre to the label; a straight one ends at the nearest point of its border. */
export function connectorOf({ center, diameter, isElbowed }: MarkerCmp, box: Rect): Point[] {
  if (isElbowed) {
    const over = center.y - diameter / 2 - ELBOW_CLEARANCE;
    const down = box.x + box.width - ELBOW_INSET;
    return [center, { x: center.x, y: over }, { x: down, y: over }, { x: down, y: box.y }];
  }
  const left = box.x + LABEL_BORDER;
  const right = box.x + box.width - LABEL_BORDER;
  const top = box.y + LABEL_BORDER;
  const bottom = box.y + box.height - LABEL_BORDER;
  const isBeside = center.x < left || center.x > right;
  const edgeY = center.y < top ? top : bottom;
  return [
    center,
    { x: clamp(center.x, left, right), y: isBeside ? clamp(center.y, top, bottom) : edgeY },
  ];
}

/** What the number field makes of its input. */
export function toMarkerNumber(input: number | null): number {
  return clamp(Math.round(input ?? 1), 1, MAX_MARKER_NUMBER);
}
