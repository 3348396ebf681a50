import { useRef, useState } from 'react';
import {
  chooseSaveAsPath,
  dragMoving,
  getAutoSavePath,
  invoke,
  logFailure,
  useAnnounce,
  useEvent,
} from '@/bridge';
import { trackEvent } from '@/services/usage';
import { useEscape } from '@/ui/useEscape';
import { ScrollButtons } from '../scrollScreenshot/ScrollButtons';

const report = (from: string) => trackEvent({ event_name: 'scroll_screen', content: { from } });

/** Stops the run, which closes this window too. */
const endRun = () => invoke('hide_scroll_screenshot_panel');

export default function ScrollRenderBarPage() {
  const [isPaused, setIsPaused] = useState(false);
  const isSaving = useRef(false);
  // A join failed, and the back end stopped scrolling.
  useEvent('scroll_screenshot_error', () => setIsPaused(true));
  useAnnounce('scroll_screenshot_bar_panel_loaded');
  useEscape(endRun);

  const pause = (isCancelScroll: boolean) => {
    setIsPaused(isCancelScroll);
    invoke('cancel_scroll_screenshot_event', { isCancelScroll });
  };

  const save = async (actionType: 'copy' | 'saveAs') => {
    if (isSaving.current) return;
    isSaving.current = true;
    report(actionType === 'copy' ? 'save' : 'download');
    // Otherwise the notches would go on, into the save dialog.
    pause(true);
    try {
      const filePath = actionType === 'copy' ? '' : await chooseSaveAsPath();
      if (filePath !== null) {
        const autoSavePath = await getAutoSavePath();
        await invoke('save_scroll_screenshot', {
          monitorId: '',
          actionType,
          filePath,
          autoSavePath,
        });
      }
      await endRun();
    } catch (error) {
      logFailure('[长截图] 保存失败:')(error);
      isSaving.current = false;
    }
  };

  return (
    <div
      role="toolbar"
      className="hairline flex h-11 items-center justify-between gap-1 rounded-lg border bg-[#f7f7f7] px-3 py-2 dark:bg-[#2c2c2c]"
      onMouseDown={dragMoving}
    >
      <ScrollButtons
        mode={isPaused ? 'resume' : 'pause'}
        nativeTooltips
        onScroll={() => {
          report('cancel_scroll');
          pause(!isPaused);
        }}
        onDownload={() => save('saveAs')}
        onClose={endRun}
        onCopy={() => save('copy')}
      />
    </div>
  );
}
