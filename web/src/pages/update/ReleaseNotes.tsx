import DOMPurify from 'dompurify';
import { useEffect, useRef } from 'react';
import { setWindowResize } from '@/bridge';

const WINDOW = { width: 420, height: 500 };
const MIN_BOX_HEIGHT = 64;

const FORMATTING_ONLY = {
  ALLOWED_TAGS:
    'b blockquote br code div em h1 h2 h3 h4 hr i li ol p pre s small span strong u ul'.split(' '),
  ALLOWED_ATTR: [],
  RETURN_DOM_FRAGMENT: true as const,
};

/** The notes in a box that grows with them up to a limit, and the window with it. */
export function ReleaseNotes({ markup }: { markup: string }) {
  const box = useRef<HTMLDivElement>(null);

  useEffect(() => {
    if (!box.current) return;
    box.current.replaceChildren(DOMPurify.sanitize(markup, FORMATTING_ONLY) ?? '');
    const observer = new ResizeObserver(([{ contentRect }]) =>
      setWindowResize(WINDOW.width, WINDOW.height + contentRect.height - MIN_BOX_HEIGHT),
    );
    observer.observe(box.current);
    return () => observer.disconnect();
  }, [markup]);

  return (
    <div
      ref={box}
      className="max-h-[180px] min-h-[64px] w-full shrink-0 overflow-y-auto whitespace-pre-wrap break-words text-black/65 leading-[22px] [&_:is(h1,h2,h3,h4)]:font-bold [&_:is(ol,ul)]:whitespace-normal [&_:is(ol,ul)]:pl-5 [&_ol]:list-decimal [&_ul]:list-disc"
    />
  );
}
