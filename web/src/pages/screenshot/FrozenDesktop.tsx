import { useEffect, useRef } from 'react';
import { loadBytes, logFailure, type ScreenshotData } from '@/bridge';

interface FrozenDesktopProps {
  capture: ScreenshotData;
  onPainted(canvas: HTMLCanvasElement): void;
}

/**
 * The captured desktop, from its raw pixels. An `<img>` would have to be decoded, and the engine
 * would then keep each capture in its image cache, up to hundreds of megabytes.
 */
export function FrozenDesktop({ capture, onPainted }: FrozenDesktopProps) {
  const element = useRef<HTMLCanvasElement>(null);
  const { pixelsUrl, width, height } = capture;

  useEffect(() => {
    const canvas = element.current;
    if (!canvas) return;
    const paint = (bytes: ArrayBuffer) => {
      if (!canvas.isConnected) return;
      const pixels = new ImageData(new Uint8ClampedArray(bytes), width, height);
      canvas.getContext('2d')?.putImageData(pixels, 0, 0);
      onPainted(canvas);
    };
    loadBytes(pixelsUrl).then(paint).catch(logFailure('Failed to load image for color picking'));
    return () => {
      canvas.width = 0;
    };
  }, [pixelsUrl, width, height, onPainted]);

  return (
    <canvas
      ref={element}
      width={width}
      height={height}
      className="screenshots-background-image pointer-events-none block h-full w-full [image-rendering:pixelated]"
    />
  );
}
