import { message } from 'antd';
import { useEffect, useState } from 'react';
import { freshFileUrl, invoke, type PreviewData, type Size } from '@/bridge';
import {
  AnnotationEditor,
  handleToolShortcut,
  hasEditorSelection,
  useActionRequests,
} from '@/editor';
import { useKeyDown } from '@/ui/useKeyDown';
import { EditBar } from './EditBar';
import { type Edit, runEditAction, sourceFile } from './editActions';
import { editOperations } from './orientation';
import { centredIn, pageSizeOf } from './pictureLayout';
import { usePreviewImageStore } from './previewStore';

function giveUp(reason: string): void {
  message.error(reason);
  usePreviewImageStore.setState({ isEditing: false });
}

function Drawing({ edit }: { edit: Edit }) {
  const [url] = useState(() => freshFileUrl(edit.workingCopy));
  const [size, setSize] = useState<Size>();
  const areaSize = usePreviewImageStore((state) => state.areaSize);

  useActionRequests((name) => runEditAction(name, edit));
  useKeyDown((event) => {
    if (!hasEditorSelection()) handleToolShortcut(event, { handleEscape: true });
  });

  return (
    <>
      <div className="size-full overflow-auto">
        <div className="relative" style={size ? centredIn(areaSize, size) : { display: 'none' }}>
          <img
            src={url}
            alt={edit.picture.imageName}
            className="size-full max-w-none [image-rendering:pixelated]"
            onLoad={({ currentTarget: { naturalWidth: width, naturalHeight: height } }) =>
              setSize(pageSizeOf({ width, height }))
            }
            onError={() => giveUp('预览图片打开失败')}
          />
          {size && (
            <div className="absolute inset-0 z-[100]">
              <AnnotationEditor clipImage={url} onDoubleTap={() => runEditAction('copy', edit)} />
            </div>
          )}
        </div>
      </div>
      <EditBar />
    </>
  );
}

/** The annotation editor over a working copy of the picture, oriented as the viewer showed it. */
export function PictureEditor({ picture }: { picture: PreviewData }) {
  const [edit, setEdit] = useState<Edit>();

  useEffect(() => {
    let isWanted = true;
    invoke('preview_edit_image_event', {
      filePath: sourceFile(picture),
      newFileName: picture.imageName,
      operations: editOperations(usePreviewImageStore.getState().orientation),
    }).then(
      (workingCopy) => setEdit({ picture, workingCopy }),
      (reason) => isWanted && giveUp(reason),
    );
    return () => {
      isWanted = false;
    };
  }, [picture]);

  return edit && <Drawing edit={edit} />;
}
