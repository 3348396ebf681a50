import { Select, type SelectProps } from 'antd';
import { createContext, useContext } from 'react';

type Props = Pick<SelectProps<string>, 'value' | 'options' | 'onSelect' | 'aria-label'> & {
  width: number;
};

const OPTION_HEIGHT = 32;
const LIST_PADDING = 8;

/** How far down a list may reach from the box before it would cover what it must not, such as the region. */
export const RoomForLists = createContext(Number.POSITIVE_INFINITY);

/** A small list that gives the keyboard back once it closes, so that the shortcuts work again. */
export function CompactSelect({ width, ...select }: Props) {
  const room = useContext(RoomForLists);
  const listHeight = (select.options?.length ?? 0) * OPTION_HEIGHT + LIST_PADDING;
  return (
    <Select
      {...select}
      style={{ width, height: 28 }}
      placement={listHeight > room ? 'topLeft' : 'bottomLeft'}
      popupMatchSelectWidth={false}
      virtual={false}
      // Here the wheel scrolls the list instead of restyling the selected shape.
      popupRender={(list) => <div onWheel={(event) => event.stopPropagation()}>{list}</div>}
      onOpenChange={(isOpen) => {
        if (!isOpen) setTimeout(releaseFocus);
      }}
    />
  );
}

function releaseFocus(): void {
  const focused = document.activeElement;
  if (focused instanceof HTMLElement && focused.matches('[role=combobox][aria-expanded=false]'))
    focused.blur();
}
