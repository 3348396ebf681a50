import { Text } from 'leafer-ui';
import type { TextCmp } from '../../model/shapes';
import { MOVE_ONLY, type ShapeView } from './ShapeView';

export const FONT_FAMILY = '"Heiti SC", "Microsoft YaHei", "Noto Sans CJK SC", sans-serif';
const TEXT_PADDING = 8;

export function typedText(): Text {
  return new Text({ fontFamily: FONT_FAMILY, padding: TEXT_PADDING, hitBox: true });
}

export function textView(): ShapeView<TextCmp> {
  const element = typedText();
  element.set({ editable: true, cursor: 'text', editConfig: MOVE_ONLY });
  return {
    element,
    update: ({ origin, text, color, fontSize }) =>
      element.set({ ...origin, text, fill: color, fontSize }),
    read: (cmp) => ({ ...cmp, origin: { x: element.x ?? 0, y: element.y ?? 0 } }),
  };
}
