import { useCallback, useEffect, useState } from 'react';
import { currentWindow, dragMoving, fs, invoke, log, type Size, useEvent } from '@/bridge';
import { EdgeGrips } from '@/selection';
import { IconFont, type IconId } from '@/ui/IconFont';
import { useKeyDown } from '@/ui/useKeyDown';
import { useShownPicture } from '@/ui/useShownPicture';
import { findPinPicture, type PinPicture } from './pinPicture';
import { usePinSize } from './usePinSize';
import { ZoomLabel } from './ZoomLabel';

function close(): void {
  invoke('close_panel', { label: currentWindow.label }).catch((error) =>
    log.warn('关闭贴图面板失败:', error),
  );
}

function edit({ imgUrl, imageName, realPath }: PinPicture): void {
  invoke('show_preview_window', { imgUrl, imageName, realPath, mode: 'edit', fromPin: true });
}

interface PinButtonProps {
  label: string;
  icon: IconId;
  className: string;
  onClick(): void;
}

function PinButton({ label, icon, className, onClick }: PinButtonProps) {
  return (
    <button
      type="button"
      aria-label={label}
      className={`fixed top-7 hidden size-6 items-center justify-center rounded-full bg-white/60 text-black/80 shadow hover:text-white group-hover:flex ${className}`}
      onClick={onClick}
    >
      <IconFont type={icon} size={14} />
    </button>
  );
}

/** The window's size in device pixels: the picture is never shown larger. */
function useWindowPixels(): Size {
  const measure = () => ({
    width: window.innerWidth * window.devicePixelRatio,
    height: window.innerHeight * window.devicePixelRatio,
  });
  const [size, setSize] = useState(measure);
  useEffect(() => {
    const resized = () => setSize(measure());
    window.addEventListener('resize', resized);
    return () => window.removeEventListener('resize', resized);
  }, []);
  return size;
}

export default function PinPage() {
  const [picture, setPicture] = useState<PinPicture>();
  const [fullSize, setFullSize] = useState<Size>();
  const { wheelZoom, startResize } = usePinSize();
  const source = useShownPicture(picture?.imgUrl, fullSize, useWindowPixels());

  const reload = useCallback(async () => {
    const found = await findPinPicture(currentWindow.label);
    const size = await fs.pictureSize(found.realPath).catch((error) => {
      log.warn('读取贴图尺寸失败:', error);
      return undefined;
    });
    setPicture(found);
    setFullSize(size);
  }, []);
  useEffect(() => void reload(), [reload]);
  useEvent('refresh_image', reload);
  useKeyDown((event) => event.code === 'Escape' && close());

  if (!picture) return null;
  const proportion = fullSize && fullSize.width / fullSize.height;
  return (
    <div className="group flex h-full items-center justify-center">
      {/* The margin does not grow with the zoom, so the picture is fitted rather than stretched. */}
      <div
        className="relative rounded-xl shadow-[0_0_0_1px_rgba(128,128,128,0.7),0_0_20px_rgba(0,0,0,0.3)]"
        style={{
          width: `min(100vw - 40px, (100vh - 40px) * ${proportion})`,
          height: `min(100vh - 40px, (100vw - 40px) / ${proportion})`,
          visibility: proportion ? 'visible' : 'hidden',
        }}
      >
        <img src={source} alt="" className="size-full rounded-xl" onMouseDown={dragMoving} />
        <ZoomLabel factor={wheelZoom} />
        <EdgeGrips onPress={startResize} />
      </div>
      {picture.isInGallery && (
        <PinButton
          label="编辑"
          icon="icon-EditOutlined"
          className="right-[60px] hover:bg-[#1677ff]"
          onClick={() => edit(picture)}
        />
      )}
      <PinButton
        label="关闭"
        icon="icon-CloseOutlined"
        className="right-7 hover:bg-[#FF4343]"
        onClick={close}
      />
    </div>
  );
}
