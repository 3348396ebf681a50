export interface WrapModel {
  name: string;
  /** The frame's file name, by which the back end knows the model. */
  wrap: string;
  /** Opens as a window to place, instead of taking the whole monitor. */
  isMobile?: true;
}

export const WRAP_MODELS: WrapModel[] = [
  { name: 'MacBook Pro 13"', wrap: 'MacBookPro13.png' },
  { name: 'MacBook Pro 14"', wrap: 'MacBookPro14.png' },
  { name: 'MacBook Pro 15"', wrap: 'MacBookPro15.png' },
  { name: 'MacBook Pro 16"', wrap: 'MacBookPro16.png' },
  { name: 'iMac 24"', wrap: 'iMac24.png' },
  { name: 'iMac 27"', wrap: 'iMac27.png' },
  { name: 'XDR', wrap: 'XDR.png' },
  { name: 'iPhone 13 ProMax', wrap: 'iPhone13ProMax.png', isMobile: true },
  { name: 'iPhone 16 ProMax', wrap: 'iPhone16ProMax.png', isMobile: true },
  { name: 'ipad Pro 11', wrap: 'ipadPro11.png', isMobile: true },
  { name: 'ipad Pro 13', wrap: 'ipadPro13.png', isMobile: true },
  { name: 'Dell XPS', wrap: 'DellXPS.png' },
  { name: 'Dell', wrap: 'Dell.png' },
  { name: 'Lenovo', wrap: 'Lenovo.png' },
  { name: '华为MateBook', wrap: 'HWMateBook.png' },
];

export const previewFile = ({ wrap }: WrapModel) => wrap.replace(/\.png$/, '_preview.png');
