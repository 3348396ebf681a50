import { type RefObject, useLayoutEffect, useState } from 'react';
import { shallow } from 'zustand/shallow';
import type { Size } from './rect';

/** The element's outer size, known before its first paint and followed from then on. */
export function useElementSize(
  ref: RefObject<HTMLElement>,
  unmeasured: Size = { width: 0, height: 0 },
): Size {
  const [size, setSize] = useState(unmeasured);

  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) return;
    const measure = () => {
      const measured = { width: element.offsetWidth, height: element.offsetHeight };
      setSize((known) => (shallow(known, measured) ? known : measured));
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [ref]);

  return size;
}
