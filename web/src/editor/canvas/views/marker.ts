import { Box, Group, Path, Text } from 'leafer-ui';
import { connectorOf, LABEL_BORDER, labelBox, movedMarker } from '../../model/marker';
import { inkOn } from '../../model/settings';
import type { MarkerCmp } from '../../model/shapes';
import { boxOf, MOVE_ONLY, type ShapeView, toPath, WITHOUT_FRAME } from './ShapeView';
import { FONT_FAMILY, typedText } from './text';

/** The classes of the two parts that are selected and moved on their own. */
export const MARKER_LABEL = 'label';
export const MARKER_CIRCLE = 'circle';

export function markerView(): ShapeView<MarkerCmp> {
  const part = { editable: true, cursor: 'move', hitFill: 'all' } as const;
  const text = typedText();
  const label = new Box({
    ...part,
    className: MARKER_LABEL,
    strokeWidth: LABEL_BORDER,
    cornerRadius: 5,
    editConfig: { ...MOVE_ONLY, ...WITHOUT_FRAME },
    children: [text],
  });
  const connector = new Path({ strokeWidth: 3, strokeJoin: 'round', hittable: false });
  const digits = new Text({
    fontFamily: FONT_FAMILY,
    textAlign: 'center',
    verticalAlign: 'middle',
    textWrap: 'none',
  });
  const circle = new Box({
    ...part,
    className: MARKER_CIRCLE,
    editConfig: MOVE_ONLY,
    children: [digits],
  });

  function read(cmp: MarkerCmp): MarkerCmp {
    const { x, y, width } = boxOf(circle);
    return movedMarker(cmp, { x: x + width / 2, y: y + width / 2 }, boxOf(label));
  }

  return {
    element: new Group({ children: [label, connector, circle] }),
    update(cmp, { isSelected }) {
      const { center, diameter, color, fontSize } = cmp;
      const radius = diameter / 2;
      const size = { width: diameter, height: diameter };
      circle.set({
        x: center.x - radius,
        y: center.y - radius,
        ...size,
        cornerRadius: radius,
        fill: color,
      });
      digits.set({ ...size, text: String(cmp.number), fontSize, fill: inkOn(color) });

      text.set({ text: cmp.text, fontSize, fill: color });
      const box = labelBox(cmp, text.boxBounds);
      const visible = isSelected || cmp.text !== '';
      label.set({ ...box, stroke: color, visible });
      connector.set({ path: toPath(connectorOf(cmp, box)), stroke: color, visible });
    },
    read,
    follow(cmp) {
      connector.path = toPath(connectorOf(read(cmp), boxOf(label)));
    },
  };
}
