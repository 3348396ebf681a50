import lottie from 'lottie-web/build/player/lottie_light';
import { useEffect, useRef } from 'react';
import { useSystemTheme } from '@/ui/systemTheme';

const SIZE = 24;
const FRAMES = 60;
const COLOURS = { light: [0.11, 0.47, 1, 1], dark: [0.45, 0.67, 1, 1] };

const fixed = <Value,>(k: Value) => ({ a: 0, k });

/** One of three dots that hop in turn. */
function dotLayer(index: number, colour: number[]) {
  const x = 5 + index * 7;
  const at = (frame: number, y: number) => ({
    t: frame + index * 8,
    s: [x, y, 0],
    i: { x: 0.6, y: 1 },
    o: { x: 0.4, y: 0 },
  });
  return {
    ty: 4,
    ip: 0,
    op: FRAMES,
    st: 0,
    ks: { p: { a: 1, k: [at(0, 14), at(14, 8), at(28, 14)] } },
    shapes: [
      { ty: 'el', p: fixed([0, 0]), s: fixed([4.5, 4.5]) },
      { ty: 'fl', c: fixed(colour), o: fixed(100) },
    ],
  };
}

export function Loading() {
  const container = useRef<HTMLDivElement>(null);
  const theme = useSystemTheme();

  useEffect(() => {
    if (!container.current) return;
    const layers = [0, 1, 2].map((index) => dotLayer(index, COLOURS[theme]));
    const animation = lottie.loadAnimation({
      container: container.current,
      animationData: { v: '5.7.0', fr: FRAMES, ip: 0, op: FRAMES, w: SIZE, h: SIZE, layers },
    });
    return () => animation.destroy();
  }, [theme]);

  return <div ref={container} role="progressbar" style={{ width: SIZE, height: SIZE }} />;
}
