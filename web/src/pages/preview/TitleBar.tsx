import { Fragment } from 'react';
import { dragMoving, invoke, logFailure, type OtherImageData } from '@/bridge';
import { ToolbarDivider } from '@/selection';
import { IconButton } from '@/ui/IconButton';
import type { IconId } from '@/ui/IconFont';
import { flipped, turned, UPRIGHT } from './orientation';
import {
  closePreview,
  reorient,
  scaleToFit,
  setScale,
  stepScale,
  usePreviewImageStore,
} from './previewStore';
import { ZoomSlider } from './ZoomSlider';

type TitleButton = [label: string, icon: IconId, onClick: () => void];

function showNeighbour(opType: OtherImageData['opType']): void {
  const { picture } = usePreviewImageStore.getState();
  if (picture) invoke('show_other_image', { opType, imageUrl: picture.imgUrl });
}

function windowAction(action: 'minimize' | 'maximize'): void {
  invoke('handle_window_action', { action }).catch(logFailure('Window action failed:'));
}

const VIEW_GROUPS: Record<string, TitleButton[]> = {
  size: [
    ['放大', 'icon-ZoomInOutlined', () => stepScale(1)],
    ['缩小', 'icon-ZoomOutOutlined', () => stepScale(-1)],
    [
      '原始大小',
      'icon-OriginalSizeOutlined',
      () => usePreviewImageStore.setState({ scale: 1, orientation: UPRIGHT }),
    ],
    ['窗口大小', 'icon-FitWindowOutlined', () => setScale(scaleToFit())],
  ],
  orientation: [
    [
      '水平翻转',
      'icon-FlipHorizontalOutlined',
      () => reorient((shown) => flipped(shown, 'horizontal')),
    ],
    [
      '垂直翻转',
      'icon-FlipVerticalOutlined',
      () => reorient((shown) => flipped(shown, 'vertical')),
    ],
    ['逆时针旋转', 'icon-RotateLeftOutlined', () => reorient((shown) => turned(shown, -90))],
    ['顺时针旋转', 'icon-RotateRightOutlined', () => reorient((shown) => turned(shown, 90))],
  ],
  neighbours: [
    ['上一张', 'icon-LeftOutlined', () => showNeighbour('previous')],
    ['下一张', 'icon-RightOutlined', () => showNeighbour('next')],
  ],
};

const WINDOW_BUTTONS: TitleButton[] = [
  ['最小化', 'icon-WindowZoom', () => windowAction('minimize')],
  ['最大化', 'icon-WindowMinimize', () => windowAction('maximize')],
  ['关闭', 'icon-WindowClose', closePreview],
];

function Buttons({ buttons }: { buttons: TitleButton[] }) {
  return buttons.map(([label, icon, onClick]) => (
    <IconButton
      key={label}
      label={label}
      icon={icon}
      iconSize={18}
      placement="bottom"
      onClick={onClick}
    />
  ));
}

export function TitleBar() {
  const isEditing = usePreviewImageStore((state) => state.isEditing);

  return (
    <header
      className="hairline flex h-12 shrink-0 items-center justify-end gap-2 border-b px-2.5"
      onMouseDown={dragMoving}
    >
      {!isEditing && <ZoomSlider />}
      {!isEditing &&
        Object.entries(VIEW_GROUPS).map(([name, buttons]) => (
          <Fragment key={name}>
            <Buttons buttons={buttons} />
            <ToolbarDivider />
          </Fragment>
        ))}
      <Buttons buttons={WINDOW_BUTTONS} />
    </header>
  );
}
