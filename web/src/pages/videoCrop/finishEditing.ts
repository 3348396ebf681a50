import { message } from 'antd';
import { type CommandArgs, currentWindow, invoke } from '@/bridge';
import { trackEvent } from '@/services/usage';
import type { BoardElement } from './board/element';
import { exportOverlays } from './board/exportOverlays';
import { timeAt } from './player/trim';
import { useExportSettings, useVideoStore } from './stores';

type ExportRequest = CommandArgs<'edited_recording_event'>;

const FAILURE = { copy: '复制失败', export: '导出失败' };

let underWay = false;

async function buildRequest(actionType: string, elements: BoardElement[]): Promise<ExportRequest> {
  const video = useVideoStore.getState();
  const { format, outputPath, cropAdjusted, trim, totalDuration } = video;
  const { playOrder, speed, loopCount, isInfiniteLoop, resolution } = useExportSettings.getState();
  return {
    actionType,
    format,
    startTime: timeAt(trim.start, totalDuration),
    endTime: timeAt(trim.end, totalDuration),
    outputPath,
    cropAdjusted,
    playOrder,
    speed,
    loopCount,
    isInfiniteLoop,
    resolution,
    overlay: await exportOverlays(elements, video, Number(resolution), outputPath),
  };
}

function reportUsage(request: ExportRequest) {
  const { format, overlay, cropAdjusted, speed, loopCount, isInfiniteLoop, resolution } = request;
  if (overlay.length === 0 && !cropAdjusted && speed === 1) return;
  const usesFolder = (name: string) => overlay.some(({ path }) => path.includes(name));
  const page_args = JSON.stringify({
    cropAdjusted,
    speed,
    overlayImage: usesFolder('Assets'),
    overlayText: usesFolder('ScreenRecordings'),
    loopCount,
    isInfiniteLoop,
    resolution,
  });
  trackEvent({ event_name: 'screen_recording', content: { from: format, page_args } });
}

/** Copies or exports the video and closes the editor, which returns unchanged if that fails. */
export async function finishEditing(
  actionType: keyof typeof FAILURE,
  finishedElements: () => Promise<BoardElement[]>,
) {
  if (underWay) return;
  underWay = true;
  useVideoStore.setState({ playing: false });
  try {
    // First, because a hidden page gets no frames to draw its texts in.
    const elements = await finishedElements();
    await currentWindow.hide();
    const request = await buildRequest(actionType, elements).catch((error) => {
      // The back end announces its own failures.
      message.error(FAILURE[actionType]);
      throw error;
    });
    reportUsage(request);
    await invoke('edited_recording_event', request);
    await currentWindow.close();
  } catch (error) {
    console.error(`${FAILURE[actionType]}:`, error);
    await currentWindow.show();
    await currentWindow.setFocus();
  } finally {
    underWay = false;
  }
}
