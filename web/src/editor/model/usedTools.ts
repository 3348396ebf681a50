import { type Cmp, CmpType } from './shapes';

const REPORT_ORDER = [
  'rect',
  'ellipse',
  'arrow',
  'serialnumber',
  'pen',
  'text',
  'highlight',
] as const;
type ToolName = (typeof REPORT_ORDER)[number];

/** Usage reports count the primitives a shape is made of, so one shape can give several names. */
function namesOf(cmp: Cmp): ToolName[] {
  switch (cmp.type) {
    case CmpType.Rect:
      return ['rect'];
    case CmpType.Ellipse:
      return ['ellipse'];
    case CmpType.Arrow:
      return ['arrow'];
    case CmpType.Pen:
      return ['pen'];
    case CmpType.Text:
      return ['text'];
    case CmpType.Mosaic:
      return ['box' in cmp ? 'rect' : 'pen'];
    case CmpType.HighLight:
      return ['highlight', 'rect', cmp.outline === 'ellipse' ? 'ellipse' : 'rect'];
    case CmpType.SerialNumber:
      return ['serialnumber', 'text'];
  }
}

export function collectUsedTools(cmps: readonly Cmp[]): string {
  const used = new Set(cmps.flatMap(namesOf));
  return REPORT_ORDER.filter((name) => used.has(name)).join(',');
}
