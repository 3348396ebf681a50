import { Tooltip } from 'antd';
import { type ReactNode, useRef, useState } from 'react';
import { flushSync } from 'react-dom';
import { IconFont } from '@/ui/IconFont';
import { TOOLBAR_TIP } from '@/ui/toolbarTip';
import type { ButtonFace } from '../catalog';
import { KeyPicker } from './KeyPicker';

interface Props extends ButtonFace {
  checked?: boolean;
  disabled?: boolean;
  /** The panel that is open while the button is checked. */
  option?: ReactNode;
  onClick(): void;
}

export function ToolButton({
  title,
  icon,
  shortcutType,
  defaultShortcut,
  checked,
  disabled,
  option,
  onClick,
}: Props) {
  const [isTipOpen, setTipOpen] = useState(false);
  // Built when the pointer first comes: the tooltips of a whole toolbar, built anew with each
  // capture panel, left some 270 KB in the engine at each capture that no collection gave back.
  // The engine moves the hover to the new button at its next frame, and the tooltip opens on that.
  const [hasTip, setHasTip] = useState(false);
  // After a click the pointer heads for the picture, where the tooltip would be in its way.
  const wasClicked = useRef(false);
  const fixedTip = defaultShortcut ? `${title} (${defaultShortcut})` : title;
  const look = disabled
    ? 'screenshots-button-disabled cursor-not-allowed opacity-30'
    : 'hover:bg-black/[.06] dark:hover:bg-white/10';
  const button = (
    <button
      type="button"
      aria-label={title}
      aria-pressed={checked}
      aria-disabled={disabled}
      tabIndex={-1}
      className={`screenshots-button flex h-9 w-9 shrink-0 items-center justify-center rounded-lg ${look} ${checked ? 'screenshots-button-checked text-[#1b77ff]' : ''}`}
      // A focused button would be pressed again by Enter, which is the key that copies.
      onMouseDown={(event) => event.preventDefault()}
      onPointerEnter={() => {
        wasClicked.current = false;
        // Now, before the engine takes the next event: a press that lands on this button and a
        // release that lands on the one built with its tooltip would make no click.
        if (!hasTip) flushSync(() => setHasTip(true));
      }}
      onClick={() => {
        wasClicked.current = true;
        setTipOpen(false);
        if (!disabled) onClick();
      }}
    >
      <IconFont type={icon} size={24} strokeWidth={1.5} className="p-px" />
    </button>
  );
  return (
    <>
      {hasTip ? (
        <Tooltip
          title={shortcutType ? <KeyPicker title={title} shortcutType={shortcutType} /> : fixedTip}
          arrow={false}
          align={{ offset: [0, -8] }}
          classNames={{ body: TOOLBAR_TIP }}
          mouseEnterDelay={0.3}
          open={isTipOpen}
          onOpenChange={(isOpen) => setTipOpen(isOpen && !wasClicked.current)}
        >
          {button}
        </Tooltip>
      ) : (
        button
      )}
      {checked && option}
    </>
  );
}
