import { type PointerEvent, useRef, useState } from 'react';
import { useDrag } from '@/selection/drag';
import { pointerPosition } from '@/selection/rect';
import { useGifEdit } from '../GifEditProvider';
import { formValues } from '../text/textConfig';
import { type BoardElement, type Corner, resize, rotate } from './element';

const DRAG_THRESHOLD = 2;
const RESIZE_REDRAW_DELAY = 300;

/** The presses that move, resize and rotate an element. Each works from the element as pressed. */
export function useElementGestures(element: BoardElement) {
  const { activeElementId, addActiveElement, updateElement, updateTextElement } = useGifEdit();
  const boxRef = useRef<HTMLDivElement>(null);
  const [rotating, setRotating] = useState(false);
  const drag = useDrag();
  const { id, textConfig } = element;
  const selected = id === activeElementId;

  function startMove(press: PointerEvent) {
    if (press.button !== 0) return;
    let dragged = false;
    drag(press, {
      move({ x, y }) {
        dragged ||= Math.abs(x) > DRAG_THRESHOLD || Math.abs(y) > DRAG_THRESHOLD;
        updateElement(id, { x: element.x + x, y: element.y + y });
      },
      release: () => addActiveElement(selected && !dragged ? null : id),
    });
  }

  function startResize(press: PointerEvent, corner: Corner) {
    press.stopPropagation();
    // A stretched text is blurred until it is drawn at its new size.
    const redraw = (delay: number) =>
      textConfig && updateTextElement(id, formValues(textConfig), delay);
    drag(press, {
      move({ x }) {
        updateElement(id, resize(element, corner, x));
        redraw(RESIZE_REDRAW_DELAY);
      },
      release: () => redraw(0),
    });
  }

  function startRotate(press: PointerEvent) {
    press.stopPropagation();
    const bounds = boxRef.current?.getBoundingClientRect();
    if (!bounds) return;
    const centre = { x: bounds.x + bounds.width / 2, y: bounds.y + bounds.height / 2 };
    const from = pointerPosition(press);
    setRotating(true);
    drag(press, {
      move({ x, y }) {
        const to = { x: from.x + x, y: from.y + y };
        updateElement(id, { rotation: rotate(element.rotation, centre, from, to) });
      },
      release: () => setRotating(false),
    });
  }

  return { boxRef, selected, rotating, startMove, startResize, startRotate };
}
