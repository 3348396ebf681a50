import { useEffect, useState } from 'react';
import { createPortal } from 'react-dom';
import {
  invoke,
  logFailure,
  openUrl,
  type QrCodeResult,
  type Rect,
  type ScreenshotData,
  useSetting,
} from '@/bridge';
import { ToolButton } from '@/editor';
import { toPage, useScreenStore, useSettledRegion } from '@/selection';
import { openQrCodeDialog } from '@/services/aiActions';
import { IconFont } from '@/ui/IconFont';
import { captureArea, closePanel } from './capture';

/** The codes inside the region, in page pixels from its corner. */
function useQrCodes(capture: ScreenshotData, region: Rect | null): QrCodeResult[] {
  const [found, setFound] = useState<{ region: Rect; codes: QrCodeResult[] }>();

  useEffect(() => {
    if (!region) return;
    let isWanted = true;
    invoke('screenshot_qr_code_event', captureArea(capture, region)).then((results) => {
      const codes = results.map((code) => ({ ...code, ...toPage(code, window.devicePixelRatio) }));
      if (isWanted) setFound({ region, codes });
    }, logFailure('[截图] 二维码识别失败:'));
    return () => {
      isWanted = false;
    };
  }, [capture, region]);

  return found?.region === region ? found.codes : [];
}

function listCodes(codes: QrCodeResult[]): void {
  openQrCodeDialog(codes);
  closePanel('stop_inactivation');
}

function followCode(code: QrCodeResult): void {
  if (code.codeType === 'url') {
    openUrl(code.content);
    closePanel();
  } else {
    listCodes([code]);
  }
}

function QrMarker({ code, region }: { code: QrCodeResult; region: Rect }) {
  return (
    <button
      type="button"
      aria-label={code.content}
      className="-translate-x-1/2 -translate-y-1/2 fixed z-[200] flex size-10 items-center justify-center rounded-full border-2 border-white bg-[#1B77FF] text-white shadow-md hover:bg-[#4496ff]"
      style={{ left: region.x + code.x + code.width / 2, top: region.y + code.y + code.height / 2 }}
      onClick={() => followCode(code)}
    >
      <IconFont type="icon-ArrowRightOutlined" size={20} />
    </button>
  );
}

/** Present while the region holds codes. One is followed at once; several are marked to choose from. */
export function QrCodeButton({ capture }: { capture: ScreenshotData }) {
  const region = useSettledRegion();
  const codes = useQrCodes(capture, region);
  const [opensUrls] = useSetting('open_qrcode_url', true);
  const operation = useScreenStore((state) => state.operation);
  // The markers go when the region changes or editing starts.
  const [marked, setMarked] = useState<{ region: Rect; operation: typeof operation }>();

  const [first] = codes;
  if (!region || !first) return null;
  const showsMarkers = marked?.region === region && marked.operation === operation;

  const onClick = () => {
    if (!opensUrls) listCodes(codes);
    else if (codes.length === 1) followCode(first);
    else setMarked(showsMarkers ? undefined : { region, operation });
  };

  return (
    <>
      <ToolButton
        title="二维码"
        icon="icon-QRcoderecognition_Tools_Outlined"
        checked={showsMarkers}
        onClick={onClick}
      />
      {showsMarkers &&
        createPortal(
          codes.map((code) => <QrMarker key={`${code.x},${code.y}`} code={code} region={region} />),
          document.body,
        )}
    </>
  );
}
