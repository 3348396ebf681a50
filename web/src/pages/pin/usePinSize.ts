import { type PointerEvent, useEffect, useRef, useState } from 'react';
import { currentWindow, logFailure, type Point, type Size, setWindowResize } from '@/bridge';
import { type Handle, toPage, useDrag } from '@/selection';
import { dragGrip, sizeAtZoom, stepZoom } from './pinGeometry';

function windowSize(): Size {
  return { width: window.innerWidth, height: window.innerHeight };
}

/** The window moves under the pointer during a resize, so the pointer is followed on the desktop. */
function desktopPosition({ screenX, screenY }: MouseEvent): Point {
  return { x: screenX / window.devicePixelRatio, y: screenY / window.devicePixelRatio };
}

/** Sizes the window by the wheel and by its grips. `wheelZoom` is the factor after the last notch. */
export function usePinSize() {
  const [initial] = useState(windowSize);
  const factor = useRef(1);
  const [wheelZoom, setWheelZoom] = useState(1);
  const startDrag = useDrag(desktopPosition);

  useEffect(() => {
    const onWheel = (event: WheelEvent) => {
      event.preventDefault();
      if (event.deltaY === 0) return;
      const next = stepZoom(initial, factor.current, event.deltaY < 0 ? 1 : -1);
      if (next === factor.current) return;
      factor.current = next;
      setWheelZoom(next);
      const { width, height } = sizeAtZoom(initial, next);
      setWindowResize(width, height);
    };
    window.addEventListener('wheel', onWheel, { passive: false });
    return () => window.removeEventListener('wheel', onWheel);
  }, [initial]);

  const startResize = (event: PointerEvent, grip: Handle) => {
    const size = windowSize();
    const start = currentWindow
      .innerPosition()
      .then((position) => ({
        ...toPage({ ...position, ...size }, window.devicePixelRatio),
        ...size,
      }))
      .catch(logFailure('获取窗口位置失败:'));

    startDrag(event, {
      async move(delta) {
        const from = await start;
        if (!from) return;
        const frame = dragGrip(initial, from, grip, delta);
        factor.current = frame.width / initial.width;
        currentWindow.setLogicalSize(frame);
        currentWindow.setLogicalPosition(frame);
      },
    });
  };

  return { wheelZoom, startResize };
}
