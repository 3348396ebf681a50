import { logFailure } from '@/bridge';
import { IconFont } from '@/ui/IconFont';
import { setToolShortcut, TOOL_KEY_CHOICES, useAppShortcuts } from '../shortcuts/appShortcuts';
import { CompactSelect } from './CompactSelect';

/** A button's name and the list in which its key is chosen. */
export function KeyPicker({ title, shortcutType }: { title: string; shortcutType: string }) {
  const shortcuts = useAppShortcuts();
  const taken = new Set(shortcuts.map((entry) => entry.shortcut));
  return (
    <div className="flex items-center gap-2">
      <span className="whitespace-nowrap text-sm font-medium">{title}</span>
      <span className="h-3 w-px bg-black/[.12] dark:bg-white/20" />
      <IconFont type="icon-keyboardOutlined" size={16} />
      <CompactSelect
        aria-label={`${title}快捷键`}
        width={68}
        value={shortcuts.find((entry) => entry.type === shortcutType)?.shortcut}
        options={TOOL_KEY_CHOICES.map((choice) => ({
          ...choice,
          disabled: taken.has(choice.value),
        }))}
        onSelect={(key) => setToolShortcut(shortcutType, key).catch(logFailure('保存快捷键失败:'))}
      />
    </div>
  );
}
