import { Button, type ButtonProps } from 'antd';

/** An entry of a pop-up, highlighted while it is the chosen one. */
export function OptionButton({ chosen, className, ...button }: ButtonProps & { chosen: boolean }) {
  return (
    <Button
      color={chosen ? 'primary' : 'default'}
      variant={chosen ? 'filled' : 'text'}
      aria-pressed={chosen}
      className={`h-7 shrink-0 rounded-lg dark:aria-pressed:!text-[#69a8ff] ${className}`}
      {...button}
    />
  );
}
