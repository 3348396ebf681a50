import { type CommandArgs, invoke, type PanelType } from '@/bridge';
import { collectGarbage } from '@/ui/collectGarbage';

export type CloseFlag = CommandArgs<'hide_fullscreen_panel'>['flag'];

/**
 * Hides a panel whose page has just been emptied. The back end keeps the window on the screen until
 * the empty page has reached it, since a panel that is shown again starts with the last picture it
 * painted; meanwhile the panel counts as hidden, and a capture waits for it to go.
 */
export async function hidePanel(panelType: PanelType, flag: CloseFlag = ''): Promise<void> {
  await invoke('hide_fullscreen_panel', { panelType, flag });
  // The capture that the page let go of leaves memory now.
  collectGarbage();
}
