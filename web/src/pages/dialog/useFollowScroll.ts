import { useCallback, useEffect, useRef, useState } from 'react';

const SLACK = 10;

const isAtBottom = ({ scrollHeight, scrollTop, clientHeight }: HTMLElement) =>
  scrollHeight - scrollTop <= clientHeight + SLACK;

/** Keeps growing content scrolled to its end, until the user scrolls away from there. */
export function useFollowScroll() {
  const area = useRef<HTMLDivElement>(null);
  const following = useRef(false);
  const lastTop = useRef(0);
  const [moreBelow, setMoreBelow] = useState(false);

  useEffect(() => {
    const element = area.current;
    if (!element?.firstElementChild) return;
    const onScroll = () => {
      // Content that grew since our own scroll must not pass for the user scrolling up.
      if (isAtBottom(element)) following.current = true;
      else if (element.scrollTop < lastTop.current) following.current = false;
      lastTop.current = element.scrollTop;
      setMoreBelow(!following.current && !isAtBottom(element));
    };
    const growth = new ResizeObserver(() => {
      if (following.current) element.scrollTop = element.scrollHeight;
      setMoreBelow(!isAtBottom(element));
    });
    growth.observe(element.firstElementChild);
    element.addEventListener('scroll', onScroll);
    return () => {
      growth.disconnect();
      element.removeEventListener('scroll', onScroll);
    };
  }, []);

  const follow = useCallback(() => {
    following.current = true;
    area.current?.scrollTo({ top: area.current.scrollHeight, behavior: 'smooth' });
  }, []);

  return { area, moreBelow, follow };
}
