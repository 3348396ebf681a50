import type { ReactNode } from 'react';
import { currentWindow, dragMoving } from '@/bridge';
import { IconButton } from './IconButton';
import type { IconId } from './IconFont';

interface Props {
  title: string;
  /** Classes of the frame, for a window with a background of its own. */
  frameClassName?: string;
  /** Classes of the body, which fills the window under the title bar. */
  className?: string;
  /** The icon of the close button, and its size. */
  closeIcon?: { icon: IconId; size: number };
  children?: ReactNode;
}

const CLOSE_ICON = { icon: 'icon-CloseOutlined', size: 16 } as const;

/** The frame of a dialog-type window: a title bar that drags it and closes it, and a body. */
export function WindowFrame({
  title,
  frameClassName = '',
  className = '',
  closeIcon = CLOSE_ICON,
  children,
}: Props) {
  return (
    <div className={`windows-bg flex h-full flex-col overflow-hidden ${frameClassName}`}>
      <header
        className="hairline relative flex h-12 shrink-0 items-center justify-center border-b font-medium text-base"
        onMouseDown={dragMoving}
      >
        {title}
        <IconButton
          icon={closeIcon.icon}
          iconSize={closeIcon.size}
          label="关闭"
          tooltip={null}
          size={24}
          className="absolute top-3 right-4"
          onClick={currentWindow.close}
        />
      </header>
      <div className={`min-h-0 flex-1 ${className}`}>{children}</div>
    </div>
  );
}
