import { Button, Result } from 'antd';
import { type PointerEvent, useEffect, useRef, useState } from 'react';
import { fs, type PreviewData, type Size } from '@/bridge';
import { useDrag } from '@/selection';
import { IconFont } from '@/ui/IconFont';
import { useShownPicture } from '@/ui/useShownPicture';
import { cssTransform, orientedSize } from './orientation';
import { centredIn, pageSizeOf } from './pictureLayout';
import { scaleToFit, setScale, stepScale, usePreviewImageStore } from './previewStore';

/** The picture that the window opens with is shrunk to fit; later ones come at their own size. */
let isFirstPicture = true;

function measure(fullSize: Size): void {
  usePreviewImageStore.setState({ imageSize: pageSizeOf(fullSize) });
  if (isFirstPicture) setScale(Math.min(1, scaleToFit()));
  isFirstPicture = false;
}

function zoomByWheel(event: WheelEvent): void {
  event.preventDefault();
  if (event.deltaY !== 0) stepScale(event.deltaY < 0 ? 1 : -1);
}

export function Viewer({ picture }: { picture: PreviewData }) {
  const { scale, orientation, imageSize, areaSize } = usePreviewImageStore();
  const [isLoaded, setIsLoaded] = useState(false);
  // A picture too large to decode fails as a damaged one does; a notice would fade to a blank window.
  const [isBroken, setIsBroken] = useState(false);
  const [fullSize, setFullSize] = useState<Size>();
  const area = useRef<HTMLDivElement>(null);
  const startDrag = useDrag();

  useEffect(() => area.current?.addEventListener('wheel', zoomByWheel, { passive: false }), []);
  // Laid out by its size in its header, and loaded at the size that it is shown.
  useEffect(() => {
    fs.pictureSize(picture.realPath).then(
      (size) => {
        measure(size);
        setFullSize(size);
      },
      () => setIsBroken(true),
    );
  }, [picture.realPath, picture.imgUrl]);

  const startPanning = (event: PointerEvent) => {
    const scrolled = event.currentTarget;
    const { scrollLeft, scrollTop } = scrolled;
    startDrag(event, {
      move: (delta) => scrolled.scrollTo(scrollLeft - delta.x, scrollTop - delta.y),
    });
  };

  const size = { width: imageSize.width * scale, height: imageSize.height * scale };
  const footprint = orientedSize(size, orientation);
  const shown = {
    width: size.width * window.devicePixelRatio,
    height: size.height * window.devicePixelRatio,
  };
  const source = useShownPicture(fullSize && picture.imgUrl, fullSize, shown);

  return (
    <>
      <div
        ref={area}
        className="no-scrollbar size-full cursor-grab overflow-auto active:cursor-grabbing"
        onPointerDown={startPanning}
      >
        <div className="relative overflow-hidden" style={centredIn(areaSize, footprint)}>
          <img
            src={source}
            alt={picture.imageName}
            className="absolute top-0 left-0 max-w-none"
            style={{
              ...size,
              // A turn goes round the picture's centre, which must be that of its footprint.
              transform: `translate(${(footprint.width - size.width) / 2}px, ${(footprint.height - size.height) / 2}px) ${cssTransform(orientation)}`,
              // Enlarged pixels stay sharp; a reduced picture would lose its thin lines that way.
              imageRendering: scale >= 1 ? 'pixelated' : 'auto',
              visibility: isLoaded ? 'visible' : 'hidden',
            }}
            onLoad={() => setIsLoaded(true)}
            onError={() => setIsBroken(true)}
          />
        </div>
        {isBroken && (
          <Result status="warning" title="图片打开失败" className="absolute inset-x-0 top-1/3" />
        )}
      </div>
      <Button
        type="primary"
        shape="circle"
        size="large"
        aria-label="编辑"
        className="!fixed right-4 bottom-20"
        icon={<IconFont type="icon-EditOutlined" size={18} className="!block" />}
        onClick={() => usePreviewImageStore.setState({ isEditing: true })}
      />
    </>
  );
}
