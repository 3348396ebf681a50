import type { IconId } from '@/ui/IconFont';
import { ToolType } from './model/tools';
import type { ScreenshotEvent } from './screenshotEvents';

export interface ButtonFace {
  title: string;
  icon: IconId;
  /** The entry of `appShortcuts` that holds the button's key. */
  shortcutType?: string;
  /** A key that cannot be changed. */
  defaultShortcut?: string;
}

const face = (title: string, icon: IconId, shortcut: string): ButtonFace => ({
  title,
  icon,
  shortcutType: `tools_shortcut_${shortcut}`,
});

/** The tools in the toolbar's order. */
export const TOOLS: ReadonlyArray<[ToolType, ButtonFace]> = [
  [ToolType.Rect, face('矩形', 'icon-Rectangle_Tools_Outlined', 'rectangle')],
  [ToolType.Ellipse, face('椭圆', 'icon-Circle_Tools_Outlined', 'ellipse')],
  [ToolType.Arrow, face('箭头', 'icon-Arrow_Tools_Outlined', 'arrow')],
  [ToolType.Pen, face('画笔', 'icon-Paintbrush_Tools_Outlined', 'brush')],
  [ToolType.Mosaic, face('马赛克', 'icon-Mosaic_Tools_Outlined', 'mosaic')],
  [ToolType.Text, face('文字', 'icon-Text_Tools_Outlined', 'text')],
  [ToolType.HighLight, face('高亮', 'icon-Highlight_Tools_Outlined', 'highlight')],
  [ToolType.SerialNumber, face('序号', 'icon-Numbering_Tools_Outlined', 'serial_number')],
  [ToolType.ColorPicker, face('取色', 'icon-Colorpicker_Tools_Outlined', 'color_picker')],
];

export const ACTIONS: Record<ScreenshotEvent, ButtonFace> = {
  aiExtract: face('提取文字', 'icon-Extract_Tools_Outlined', 'extract_text'),
  aiTranslate: face('翻译', 'icon-Translate_Tools_Outlined', 'translate'),
  aiExplain: face('解释', 'icon-Summary_Tools_Outlined', 'explain'),
  longScreenshot: face('长截图', 'icon-Longscreenshot_Tools_Outlined', 'long_screenshot'),
  withWrap: face('带壳截图', 'icon-Casingshot_Tools_Outlined', 'with_wrap'),
  pin: face('贴图', 'icon-Pushpin_Tools_Outlined', 'pin'),
  saveAs: face('保存', 'icon-Download_Tools_Outlined', 'save_as'),
  copy: face('复制', 'icon-Check_Tools_Outlined', 'copy_to_clipboard'),
  cancel: { title: '取消', icon: 'icon-Close_Tools_Outlined', defaultShortcut: 'Esc' },
};
