import type { ILeaferCanvas } from 'leafer-ui';

/** Lets `paint` draw in device pixels, and leaves the canvas's settings as the library expects them. */
export function inDevicePixels(
  canvas: ILeaferCanvas,
  paint: (context: CanvasRenderingContext2D) => void,
): void {
  const context = canvas.context as unknown as CanvasRenderingContext2D;
  context.save();
  context.resetTransform();
  context.imageSmoothingEnabled = false;
  paint(context);
  context.restore();
}
