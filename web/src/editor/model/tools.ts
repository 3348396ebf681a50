export enum ToolType {
  Select = 0,
  Text = 2,
  Rect = 3,
  Ellipse = 4,
  Arrow = 5,
  Pen = 8,
  Mosaic = 9,
  HighLight = 10,
  SerialNumber = 11,
  ColorPicker = 12,
}
