import { useLayoutEffect, useRef } from 'react';
import { currentWindow, type ResizeDirection, useAnnounce, useEvent } from '@/bridge';
import { EdgeGrips, type Handle, useElementSize } from '@/selection';
import { PictureEditor } from './PictureEditor';
import { showPicture, usePreviewImageStore } from './previewStore';
import { TitleBar } from './TitleBar';
import { Viewer } from './Viewer';

const DIRECTIONS: Record<Handle, ResizeDirection> = {
  top: 'North',
  'top-right': 'NorthEast',
  right: 'East',
  'right-bottom': 'SouthEast',
  bottom: 'South',
  'bottom-left': 'SouthWest',
  left: 'West',
  'left-top': 'NorthWest',
};

export function PreviewPage() {
  const picture = usePreviewImageStore((state) => state.picture);
  const serial = usePreviewImageStore((state) => state.serial);
  const isEditing = usePreviewImageStore((state) => state.isEditing);

  const area = useRef<HTMLElement>(null);
  const areaSize = useElementSize(area);
  useLayoutEffect(() => usePreviewImageStore.setState({ areaSize }), [areaSize]);

  useEvent('set_preview_data', showPicture);
  useAnnounce('page_loaded');

  return (
    <div className="windows-bg relative flex h-full flex-col overflow-hidden">
      <TitleBar />
      <main ref={area} className="min-h-0 flex-1">
        {picture &&
          (isEditing ? (
            <PictureEditor key={serial} picture={picture} />
          ) : (
            <Viewer key={serial} picture={picture} />
          ))}
      </main>
      <EdgeGrips onPress={(_, grip) => currentWindow.startResizeDragging(DIRECTIONS[grip])} />
    </div>
  );
}
