import { useState } from 'react';
import { rectStyle } from '@/selection/rect';
import { IconButton } from '@/ui/IconButton';
import { IconFont } from '@/ui/IconFont';
import { useGifEdit } from '../GifEditProvider';
import { type BoardElement, toolbarPosition } from './element';
import { imageSource } from './elementImage';
import { useElementGestures } from './useElementGestures';

const CORNERS = [
  { label: '左上角', left: true, top: true, className: '-left-1 -top-1 cursor-nwse-resize' },
  { label: '右上角', left: false, top: true, className: '-right-1 -top-1 cursor-nesw-resize' },
  { label: '左下角', left: true, top: false, className: '-left-1 -bottom-1 cursor-nesw-resize' },
  { label: '右下角', left: false, top: false, className: '-right-1 -bottom-1 cursor-nwse-resize' },
];

interface Props {
  element: BoardElement;
}

function Picture({ element }: Props) {
  const [state, setState] = useState<'loading' | 'shown' | 'failed'>('loading');
  return (
    <>
      <img
        src={imageSource(element)}
        alt={element.textConfig?.text ?? '贴纸'}
        className={`h-full w-full object-cover ${state === 'shown' ? '' : 'invisible'}`}
        onLoad={() => setState('shown')}
        onError={() => setState('failed')}
      />
      {state !== 'shown' && (
        <IconFont
          type={state === 'failed' ? 'icon-PictureOutlined' : 'icon-SyncOutlined1'}
          size={20}
          className={`absolute inset-0 m-auto text-neutral-400 ${state === 'loading' ? 'animate-spin' : ''}`}
        />
      )}
    </>
  );
}

function Toolbar({ element }: Props) {
  const { duplicateElement, deleteElement, setActiveTab } = useGifEdit();
  const look = { size: 28, iconSize: 14, tooltip: null, className: '!text-black/80' };
  return (
    <div
      className="absolute z-10 flex rounded-full bg-white px-1.5 py-0.5 shadow-md"
      style={toolbarPosition(element)}
    >
      <IconButton
        {...look}
        icon="icon-CopyOutlined"
        label="复制"
        onClick={() => duplicateElement(element.id)}
      />
      <IconButton
        {...look}
        icon="icon-DeleteOutlined"
        label="删除"
        onClick={() => deleteElement(element.id)}
      />
      {element.type === 'text' && (
        <IconButton
          {...look}
          icon="icon-EditOutlined"
          label="编辑"
          onClick={() => setActiveTab('text')}
        />
      )}
    </div>
  );
}

export function ElementView({ element }: Props) {
  const { boxRef, selected, rotating, startMove, startResize, startRotate } =
    useElementGestures(element);
  const outline = selected ? 'outline outline-2' : 'outline-1 hover:outline-dashed';

  return (
    <>
      <div
        ref={boxRef}
        className={`absolute cursor-move outline-[#1B77FF] ${outline}`}
        style={{ ...rectStyle(element), transform: `rotate(${element.rotation}deg)` }}
        onPointerDown={startMove}
      >
        <Picture element={element} />
        {selected && (
          <>
            {CORNERS.map(({ label, className, ...corner }) => (
              <button
                key={label}
                type="button"
                aria-label={label}
                className={`after:-inset-1.5 absolute h-2 w-2 rounded-full bg-white outline-none ring-2 ring-[#1B77FF] after:absolute ${className}`}
                onPointerDown={(press) => startResize(press, corner)}
              />
            ))}
            <button
              type="button"
              aria-label="旋转"
              className="-bottom-[42px] -ml-3.5 absolute left-1/2 flex h-7 w-7 cursor-grab items-center justify-center rounded-full bg-white text-black/80 shadow-md outline-none"
              onPointerDown={startRotate}
            >
              <IconFont type="icon-SyncOutlined1" size={14} />
            </button>
          </>
        )}
      </div>
      {selected && !rotating && <Toolbar element={element} />}
    </>
  );
}
