import type { PointerEvent } from 'react';
import { useDrag } from '@/selection/drag';
import { useGifEdit } from '../GifEditProvider';
import { ElementView } from './ElementView';
import { useBoardKeys } from './useBoardKeys';

const CLICK_SLACK = 5;

/** The texts and stickers, exactly over the video. */
export function Board() {
  const { elements, addActiveElement } = useGifEdit();
  const drag = useDrag();
  useBoardKeys();

  function pressEmptyArea(press: PointerEvent) {
    if (press.target !== press.currentTarget) return;
    let isClick = true;
    drag(press, {
      move({ x, y }) {
        isClick = Math.abs(x) <= CLICK_SLACK && Math.abs(y) <= CLICK_SLACK;
      },
      release: () => isClick && addActiveElement(null),
    });
  }

  return (
    <section
      aria-label="画板"
      className="absolute inset-0 overflow-clip"
      onPointerDown={pressEmptyArea}
    >
      {elements.map((element) => (
        <ElementView key={element.id} element={element} />
      ))}
    </section>
  );
}
