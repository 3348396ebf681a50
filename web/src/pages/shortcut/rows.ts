import type { GlobalShortcutKey, ShortcutConflictsKey } from '@/bridge';
import { ACTIONS, type ButtonFace, TOOLS } from '@/editor/catalog';
import type { IconId } from '@/ui/IconFont';

export interface GlobalRow {
  label: string;
  icon: IconId;
  storeKey: GlobalShortcutKey;
  conflictsKey: ShortcutConflictsKey;
  /** The first is the default. */
  suggestions: string[];
  syncCommand: `sync_${'open_main' | 'screenshot' | 'recording' | 'global'}_shortcut_event`;
}

export const GLOBAL_ROWS: GlobalRow[] = [
  {
    label: '主界面',
    icon: 'icon-KorvoFilled2',
    storeKey: 'shortcut_open_main',
    conflictsKey: 'open_main_shortcut_conflicts',
    suggestions: ['Ctrl+Shift+X', 'Ctrl+Shift+D', 'Ctrl+Shift+S'],
    syncCommand: 'sync_open_main_shortcut_event',
  },
  {
    label: '截图',
    icon: 'icon-ScissorOutlined',
    storeKey: 'shortcut_screenshot',
    conflictsKey: 'shortcut_conflicts',
    suggestions: ['Alt+Z', 'Shift+Alt+A', 'Shift+Ctrl+A', 'Ctrl+Alt+A'],
    syncCommand: 'sync_screenshot_shortcut_event',
  },
  {
    label: '录屏',
    icon: 'icon-ScreenrecordingOutlined',
    storeKey: 'shortcut_recording',
    conflictsKey: 'recording_shortcut_conflicts',
    suggestions: ['Alt+R', 'Shift+Alt+R', 'Shift+Ctrl+R', 'Ctrl+Alt+R'],
    syncCommand: 'sync_recording_shortcut_event',
  },
  {
    label: '提取文字',
    icon: ACTIONS.aiExtract.icon,
    storeKey: 'shortcut_extract_text',
    conflictsKey: 'extract_text_shortcut_conflicts',
    suggestions: ['Ctrl+Shift+T'],
    syncCommand: 'sync_global_shortcut_event',
  },
  {
    label: '翻译',
    icon: ACTIONS.aiTranslate.icon,
    storeKey: 'shortcut_translate',
    conflictsKey: 'translate_shortcut_conflicts',
    suggestions: ['Ctrl+Shift+F'],
    syncCommand: 'sync_global_shortcut_event',
  },
  {
    label: '解释',
    icon: ACTIONS.aiExplain.icon,
    storeKey: 'shortcut_explain',
    conflictsKey: 'explanation_shortcut_conflicts',
    suggestions: ['Ctrl+Shift+J'],
    syncCommand: 'sync_global_shortcut_event',
  },
];

export interface ToolRow {
  label: string;
  icon: IconId;
  /** Its entry in `appShortcuts`; a row without one is fixed. */
  type?: string;
  defaultKey: string;
}

function toolRow(face: ButtonFace, defaultKey: string, label = face.title): ToolRow {
  return { label, icon: face.icon, type: face.shortcutType, defaultKey };
}

export const TOOL_ROWS: ToolRow[] = [
  ...TOOLS.map(([, face], index) =>
    toolRow(face, `Digit${index + 1}`, face.title.replace('椭圆', '圆形')),
  ),
  toolRow(ACTIONS.aiExtract, 'KeyT'),
  toolRow(ACTIONS.aiTranslate, 'KeyF'),
  toolRow(ACTIONS.aiExplain, 'KeyJ'),
  toolRow(ACTIONS.longScreenshot, 'KeyC'),
  toolRow(ACTIONS.withWrap, 'KeyK'),
  toolRow(ACTIONS.pin, 'KeyR'),
  { label: '撤销', icon: 'icon-Undo_Tools_Outlined', defaultKey: 'Ctrl+Z' },
  toolRow(ACTIONS.saveAs, 'KeyS', '保存到本地'),
  toolRow(ACTIONS.cancel, 'ESC'),
  toolRow(ACTIONS.copy, 'Enter', '复制到剪贴板'),
  { label: '拷贝', icon: 'icon-CopyOutlined', defaultKey: 'Ctrl+C' },
];
