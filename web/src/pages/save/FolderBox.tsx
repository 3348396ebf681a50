import { Button, Tooltip } from 'antd';
import { useState } from 'react';

interface Props {
  folder: string;
  /** The tooltip while there is no folder. */
  unsetTip: string;
  onOpen: () => void;
  onChange: () => void;
}

/** Shows a folder, opens it on a click and offers to change it. */
export function FolderBox({ folder, unsetTip, onOpen, onChange }: Props) {
  const [tipOpen, setTipOpen] = useState(false);
  function open() {
    // The file manager takes the pointer away without the page hearing it leave.
    setTipOpen(false);
    onOpen();
  }
  return (
    <>
      <Tooltip title={folder || unsetTip} open={tipOpen} onOpenChange={setTipOpen}>
        <button
          type="button"
          className={`h-8 w-[232px] shrink-0 truncate rounded-md border border-black/10 bg-white px-2 text-left dark:border-white/10 dark:bg-white/5 ${folder ? '' : 'cursor-default text-secondary'}`}
          onClick={folder ? open : undefined}
        >
          {folder || '未设置'}
        </button>
      </Tooltip>
      <Button className="ml-2 px-3" onClick={onChange}>
        更改
      </Button>
    </>
  );
}
