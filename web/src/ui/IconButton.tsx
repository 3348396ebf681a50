import { Button, type ButtonProps, Tooltip, type TooltipProps } from 'antd';
import type { ReactNode } from 'react';
import { IconFont, type IconId } from './IconFont';

interface Props extends Omit<ButtonProps, 'icon' | 'size' | 'children'> {
  icon: IconId;
  /** The button's name, and its tooltip unless `tooltip` says otherwise. */
  label: string;
  /** Other content for the tooltip; null for none. */
  tooltip?: ReactNode;
  placement?: TooltipProps['placement'];
  tooltipClassName?: string;
  size?: number;
  iconSize?: number;
}

/** A square button that shows only an icon. */
export function IconButton({
  icon,
  label,
  tooltip = label,
  placement,
  tooltipClassName,
  size = 32,
  iconSize = 16,
  style,
  ...button
}: Props) {
  return (
    <Tooltip
      title={tooltip}
      placement={placement}
      arrow={!tooltipClassName}
      classNames={{ body: tooltipClassName }}
    >
      <Button
        type="text"
        aria-label={label}
        icon={<IconFont type={icon} size={iconSize} className="!block" />}
        style={{ width: size, minWidth: size, height: size, ...style }}
        {...button}
      />
    </Tooltip>
  );
}
