import { Button } from 'antd';
import { IconFont, type IconId } from '@/ui/IconFont';

interface Props {
  text: string;
  onClick: () => void;
}

export function FooterButton({ icon, text, onClick }: Props & { icon: IconId }) {
  return (
    <Button
      type="text"
      size="small"
      className="!text-xs !gap-1 opacity-70"
      icon={<IconFont type={icon} size={13} className="!block" />}
      onClick={onClick}
    >
      {text}
    </Button>
  );
}

export function CopyButton({ copied, onClick }: { copied: boolean; onClick: () => void }) {
  return (
    <FooterButton
      icon={copied ? 'icon-Check_Tools_Outlined' : 'icon-CopyOutlined'}
      text="复制"
      onClick={onClick}
    />
  );
}

/** Leads out of the dialog, to a web page. */
export function LinkButton({ text, onClick, block }: Props & { block?: boolean }) {
  return (
    <Button
      color="default"
      variant="filled"
      block={block}
      title={text}
      className="!justify-between !text-[13px]"
      onClick={onClick}
    >
      <span className={`truncate ${block ? '' : 'max-w-[320px]'}`}>{text}</span>
      <IconFont type="icon-RightOutlined" size={14} className="opacity-50" />
    </Button>
  );
}
