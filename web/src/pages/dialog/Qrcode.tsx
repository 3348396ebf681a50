import { message } from 'antd';
import { openUrl, type QrCodeResult } from '@/bridge';
import { CopyButton, LinkButton } from './buttons';
import { closeDialog } from './closeDialog';
import { useCopy } from './useCopy';

function summary(codes: QrCodeResult[]): string {
  const part = (type: QrCodeResult['codeType'], word: string) => {
    const count = codes.filter(({ codeType }) => codeType === type).length;
    return count > 0 ? `${count}${word}` : '';
  };
  return `识别到${codes.length}个二维码（${part('url', '个链接')}，${part('text', '个文本')}）`;
}

function Code({ code: { content, codeType } }: { code: QrCodeResult }) {
  const { copied, copy } = useCopy();
  const open = () => openUrl(content).then(closeDialog, (error) => message.error(String(error)));
  return (
    <div>
      {codeType === 'url' ? (
        <LinkButton block text={content} onClick={open} />
      ) : (
        <p className="select-text whitespace-pre-wrap break-words text-[13px] leading-[1.7]">
          {content}
        </p>
      )}
      <div className="-ml-2 mt-1">
        <CopyButton copied={copied} onClick={() => copy(content)} />
      </div>
    </div>
  );
}

export function Qrcode({ codes }: { codes: QrCodeResult[] }) {
  return (
    <div className="flex flex-col gap-3">
      {codes.length > 1 && <p className="text-secondary text-xs">{summary(codes)}</p>}
      {codes.map((code) => (
        <Code key={`${code.x},${code.y},${code.content}`} code={code} />
      ))}
    </div>
  );
}
