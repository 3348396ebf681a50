import { type RefObject, useEffect } from 'react';

/** What the engine scrolls for a wheel event that counts in lines. */
const LINE_PX = 40;

/**
 * Scrolls the area by the wheel itself. The engine ends a turn of the wheel when the element it
 * began on leaves the page, and the tiles that scroll out of view do: a long turn stopped dead.
 * Notches that follow each other add up, as the engine's own smooth scrolling does.
 */
export function useWheelScroll(area: RefObject<HTMLElement>) {
  useEffect(() => {
    const element = area.current;
    if (!element) return;
    // Where the scrolling of the last notches ends; none once it has got there.
    let target: number | undefined;
    const onWheel = (event: WheelEvent) => {
      if (event.ctrlKey || event.deltaY === 0) return;
      event.preventDefault();
      const unit =
        event.deltaMode === WheelEvent.DOM_DELTA_LINE
          ? LINE_PX
          : event.deltaMode === WheelEvent.DOM_DELTA_PAGE
            ? element.clientHeight
            : 1;
      const end = element.scrollHeight - element.clientHeight;
      target = Math.min(Math.max((target ?? element.scrollTop) + event.deltaY * unit, 0), end);
      element.scrollTo({ top: target, behavior: 'smooth' });
    };
    const onScroll = () => {
      if (target !== undefined && Math.abs(element.scrollTop - target) < 1) target = undefined;
    };
    element.addEventListener('wheel', onWheel, { passive: false });
    element.addEventListener('scroll', onScroll);
    return () => {
      element.removeEventListener('wheel', onWheel);
      element.removeEventListener('scroll', onScroll);
    };
  }, [area]);
}
