import { useEffect, useLayoutEffect, useRef, useState } from 'react';
import { type ColorPickerMode, clipboard, invoke, type Point, type Size } from '@/bridge';
import { isTypingInField, ToolType, useToolBarStore } from '@/editor';
import {
  contains,
  isEmpty,
  pointerPosition,
  useElementSize,
  useMonitorOf,
  useScreenStore,
} from '@/selection';
import { trackEvent } from '@/services/usage';
import { useKeyDown } from '@/ui/useKeyDown';
import { closePanel } from '../capture';
import { MAGNIFIER_SIDE, magnify } from './magnifier';
import { copiedValue, placeTooltip, type Rgb, shownValue } from './readout';

const UNMEASURED = { width: 140, height: 120 };

/** Where the pointer is; null before it has moved and while it is off the page. */
function usePointer(): Point | null {
  const [pointer, setPointer] = useState<Point | null>(null);
  useEffect(() => {
    const listening = new AbortController();
    const options = { signal: listening.signal };
    window.addEventListener('pointermove', (event) => setPointer(pointerPosition(event)), options);
    document.documentElement.addEventListener('pointerleave', () => setPointer(null), options);
    return () => listening.abort();
  }, []);
  return pointer;
}

async function copyColour(value: string): Promise<void> {
  await clipboard.writeText(value);
  trackEvent({ event_name: 'get_color', content: { from: 'get_color' } });
  await closePanel();
}

interface ReadoutProps {
  pixels: HTMLCanvasElement;
  pointer: Point;
  page: Size;
  mode: ColorPickerMode;
}

function Readout({ pixels, pointer, page, mode }: ReadoutProps) {
  const tooltip = useRef<HTMLDivElement>(null);
  const canvas = useRef<HTMLCanvasElement>(null);
  const [colour, setColour] = useState<Rgb | null>(null);
  const monitor = useMonitorOf({ ...pointer, width: 1, height: 1 }, page);
  const { x, y } = placeTooltip(pointer, useElementSize(tooltip, UNMEASURED), monitor);

  useLayoutEffect(
    () => setColour(canvas.current && magnify(canvas.current, pixels, pointer)),
    [pixels, pointer],
  );

  useKeyDown((event) => {
    if (!colour || event.repeat || isTypingInField(event)) return;
    if (event.code === 'KeyQ') {
      event.preventDefault();
      copyColour(copiedValue(colour, mode));
    } else if (event.shiftKey) {
      invoke('switch_color_picker_mode', { mode: mode === 'hex' ? 'rgb' : 'hex' });
    }
  });

  return (
    <div
      ref={tooltip}
      id="colour-readout"
      className="pointer-events-none fixed z-[150] w-[136px] whitespace-nowrap rounded-lg bg-[#282D32] p-2 text-white text-xs leading-5 shadow-lg"
      style={{ left: Math.round(x), top: Math.round(y), visibility: colour ? 'visible' : 'hidden' }}
    >
      <canvas
        ref={canvas}
        width={MAGNIFIER_SIDE}
        height={MAGNIFIER_SIDE}
        className="mb-1.5 size-[7.5rem] rounded [image-rendering:pixelated]"
      />
      <div>{`坐标: ${Math.floor(pointer.x)}, ${Math.floor(pointer.y)}`}</div>
      {colour && (
        <div className="flex items-center gap-1.5">
          <span
            className="size-3 rounded-sm border border-white/60"
            style={{ background: shownValue(colour, 'hex') }}
          />
          {shownValue(colour, mode)}
        </div>
      )}
      <div className="mt-1 text-[11px] text-white/60 leading-4">
        <div>按 Q 复制颜色值</div>
        <div>按 Shift 切换RGB/HEX</div>
      </div>
    </div>
  );
}

/** Follows the pointer until there is a region, and inside the region with the colour-picker tool. */
export function ColorPickerTooltip({
  picture,
  page,
  mode,
}: {
  /** Absent until it has loaded. */
  picture?: HTMLCanvasElement;
  page: Size;
  mode: ColorPickerMode;
}) {
  const pointer = usePointer();
  const isPicking = useToolBarStore((state) => state.toolBarState === ToolType.ColorPicker);
  const isOn = useScreenStore(
    ({ bounds, canDraw }) =>
      pointer !== null && (isEmpty(bounds) ? canDraw : isPicking && contains(bounds, pointer)),
  );

  return (
    isOn &&
    picture &&
    pointer && <Readout pixels={picture} pointer={pointer} page={page} mode={mode} />
  );
}
