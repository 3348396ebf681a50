/** The numbers are stored and compared. Dragger, Line and Image have no button. */
export enum ToolType {
  Select = 0,
  Dragger = 1,
  Text = 2,
  Rect = 3,
  Ellipse = 4,
  Arrow = 5,
  Line = 6,
  Image = 7,
  Pen = 8,
  Mosaic = 9,
  HighLight = 10,
  SerialNumber = 11,
  ColorPicker = 12,
}
