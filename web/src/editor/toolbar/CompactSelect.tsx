import { Select, type SelectProps } from 'antd';

type Props = Pick<SelectProps<string>, 'value' | 'options' | 'onSelect' | 'aria-label'> & {
  width: number;
};

/** A small list that gives the keyboard back once it closes, so that the shortcuts work again. */
export function CompactSelect({ width, ...select }: Props) {
  return (
    <Select
      {...select}
      style={{ width, height: 28 }}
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
