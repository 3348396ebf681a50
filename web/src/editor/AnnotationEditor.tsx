import { type SyntheticEvent, useEffect, useRef } from 'react';
import { logFailure } from '@/bridge';
import type { EditorCanvas } from './canvas/EditorCanvas';
import { resetEditorStores, useEditorAppStore } from './stores';

/** The canvas library stays out of the pages' first paint; call this once they are idle. */
export const preloadEditor = () => import('./canvas/EditorCanvas');

interface Props {
  /** The picture exactly under the editor, one device pixel to each of its pixels. */
  clipImage: string | null;
  /** A double click that was meant for no shape. */
  onDoubleTap(): void;
}

const keepFromPage = (event: SyntheticEvent) => event.stopPropagation();

/** The drawing layer. It takes the size its parent has on mounting, and forgets its shapes on unmounting. */
export function AnnotationEditor({ clipImage, onDoubleTap }: Props) {
  const host = useRef<HTMLDivElement>(null);
  const app = useEditorAppStore((state) => state.app);

  useEffect(() => {
    let isMounted = true;
    let canvas: EditorCanvas | undefined;
    preloadEditor()
      .then((module) => {
        if (!isMounted || !host.current) return;
        canvas = new module.EditorCanvas(host.current);
        useEditorAppStore.getState().setApp(canvas);
      })
      .catch(logFailure('创建报错了'));
    return () => {
      isMounted = false;
      canvas?.destroy();
      resetEditorStores();
    };
  }, []);

  useEffect(() => {
    if (clipImage) app?.loadPicture(clipImage);
  }, [app, clipImage]);

  return (
    <div
      ref={host}
      className="leafer-container relative h-full w-full overflow-clip"
      onClick={keepFromPage}
      onDoubleClick={(event) => {
        keepFromPage(event);
        if (!app?.takeDoubleClick()) onDoubleTap();
      }}
    />
  );
}
