import { Button, Popover } from 'antd';
import { type ReactNode, useEffect, useState } from 'react';
import { useScreenStore } from '@/selection';
import { IconFont } from '@/ui/IconFont';

interface DropdownProps {
  /** The button's accessible name. */
  name: string;
  /** What the button shows before its arrow. */
  label: ReactNode;
  width?: number;
  above: boolean;
  /** Between the button and the pop-up. */
  gap: number;
  children(close: () => void): ReactNode;
}

/** A button with a pop-up, which closes when the region changes. */
export function Dropdown({ name, label, width, above, gap, children }: DropdownProps) {
  const [open, setOpen] = useState(false);
  useEffect(
    () => useScreenStore.subscribe((now, before) => now.bounds !== before.bounds && setOpen(false)),
    [],
  );

  return (
    <Popover
      open={open}
      onOpenChange={setOpen}
      trigger="click"
      arrow={false}
      placement={above ? 'top' : 'bottom'}
      align={{ offset: [0, above ? -gap : gap] }}
      destroyOnHidden
      classNames={{ body: 'hairline border !bg-[#f7f7f7] !p-2 dark:!bg-[#2c2c2c]' }}
      content={children(() => setOpen(false))}
    >
      <Button
        type="text"
        aria-label={name}
        className="h-7 justify-between gap-1 rounded-lg px-2"
        style={{ width }}
      >
        <span className="flex min-w-0 items-center gap-1">{label}</span>
        <IconFont type="icon-DownOutlined" size={14} />
      </Button>
    </Popover>
  );
}

/** 12 pixels from the toolbar, whose edge lies 8 beyond its buttons. */
export const TOOLBAR_GAP = 20;
