import type { Size } from '@/bridge';

/** The size at which one pixel of the picture is one pixel of the screen. */
export function pageSizeOf({ width, height }: Size): Size {
  return { width: width / window.devicePixelRatio, height: height / window.devicePixelRatio };
}

/** The style of a box that is centred where it is smaller than the area, and else starts at its edge. */
export function centredIn(area: Size, box: Size) {
  const margin = (room: number) => Math.max(0, Math.floor(room / 2));
  return {
    ...box,
    marginLeft: margin(area.width - box.width),
    marginTop: margin(area.height - box.height),
  };
}
