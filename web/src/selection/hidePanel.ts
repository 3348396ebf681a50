import { type CommandArgs, invoke, type PanelType } from '@/bridge';

/** The shell has the engine expose its garbage collector. */
const { gc } = globalThis as { gc?: () => void };

/** A page that is already hidden gets no frames. */
const PAINT_TIMEOUT_MS = 150;

export type CloseFlag = CommandArgs<'hide_fullscreen_panel'>['flag'];

/** Resolves once what the page has just rendered has reached the screen. */
export function painted(): Promise<unknown> {
  return new Promise((resolve) => {
    requestAnimationFrame(() => requestAnimationFrame(resolve));
    setTimeout(resolve, PAINT_TIMEOUT_MS);
  });
}

/**
 * Hides a panel whose page has just been emptied. The back end keeps the window on the screen until
 * the empty page has reached it, since a panel that is shown again starts with the last picture it
 * painted; meanwhile the panel counts as hidden, and a capture waits for it to go.
 */
export async function hidePanel(panelType: PanelType, flag: CloseFlag = ''): Promise<void> {
  await invoke('hide_fullscreen_panel', { panelType, flag });
  // The engine collects by need, and an idle page has none: the capture would stay in memory.
  gc?.();
}
