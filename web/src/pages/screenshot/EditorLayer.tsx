import { useEffect, useState } from 'react';
import { logFailure, type Rect, type ScreenshotData } from '@/bridge';
import { AnnotationEditor } from '@/editor';
import { rectStyle, toPage, toPhysical } from '@/selection';
import { runAction } from './actions';
import { cropCapture } from './capture';

/** The annotation editor, over exactly the pixels that will be cropped. */
export function EditorLayer({ capture, region }: { capture: ScreenshotData; region: Rect }) {
  const [clipImage, setClipImage] = useState<string | null>(null);
  useEffect(() => {
    cropCapture(capture, region).then(setClipImage, logFailure('[截图] 裁剪图片失败:'));
  }, [capture, region]);

  const ratio = window.devicePixelRatio;
  return (
    <div className="fixed z-[100]" style={rectStyle(toPage(toPhysical(region, ratio), ratio))}>
      <AnnotationEditor clipImage={clipImage} onDoubleTap={() => runAction('copy')} />
    </div>
  );
}
