import { create } from 'zustand';
import {
  type AudioDevice,
  currentWindow,
  invoke,
  log,
  logFailure,
  type ScreenRecordingData,
  type Size,
  showToast,
} from '@/bridge';
import { hidePanel, resetRegion, toPhysical, useScreenStore } from '@/selection';
import { resetSettings, useRecordingSettingStore } from './settings';

interface PanelState {
  /** Null while the panel is hidden. */
  page: Size | null;
  phase: 'choosing' | 'countdown' | 'recording';
  microphoneDevices: AudioDevice[];
}

const HIDDEN: PanelState = { page: null, phase: 'choosing', microphoneDevices: [] };

export const useRecordingPanelStore = create(() => HIDDEN);

/** Asked once the panel has its size, and again whenever the pointer rests on it. */
export function requestFocus(): void {
  invoke('activate_screen_recording_window_by_cursor').catch(
    logFailure('Failed to activate screen recording window:'),
  );
}

export function openPanel(data: ScreenRecordingData): void {
  log.info('[录屏] 前端收到数据:', data);
  useRecordingPanelStore.setState({ page: { width: data.width, height: data.height } });
  invoke('get_audio_devices_event').then((devices) => {
    log.info('[录屏] 获取音频设备列表成功:', devices);
    useRecordingPanelStore.setState({ microphoneDevices: devices.microphone });
  }, logFailure('获取音频设备列表失败:'));
}

export function clearPanel(): void {
  useRecordingPanelStore.setState(HIDDEN);
  resetSettings();
  resetRegion();
}

export function resetAndQuit(): Promise<void> {
  clearPanel();
  return hidePanel('screen_recording');
}

function screenRegion(round: (value: number) => number) {
  return {
    screenId: currentWindow.label.replace('screen_recording_panel_', ''),
    ...toPhysical(useScreenStore.getState().bounds, window.devicePixelRatio, round),
  };
}

/** The capture starts at once; what it takes during the countdown is cut off afterwards. */
export async function startRecording(): Promise<void> {
  const { clarity, format, microphone, speaker } = useRecordingSettingStore.getState();
  const device = useRecordingPanelStore
    .getState()
    .microphoneDevices.find(({ index }) => index === microphone);
  useRecordingPanelStore.setState({ phase: 'countdown' });
  try {
    await invoke('start_screen_recording_event', {
      ...screenRegion(Math.floor),
      clarity,
      format,
      microphone: device?.name ?? '',
      speaker,
    });
  } catch (error) {
    console.error('录制失败: ', error);
    await resetAndQuit();
    await showToast('error', `启动录制失败: ${error}`);
  }
}

/** Ends a countdown that ran for `seconds`. */
export function confirmRecording(seconds: number): void {
  useRecordingPanelStore.setState({ phase: 'recording' });
  invoke('set_recording_start_time_event', { seconds, ...screenRegion(Math.round) }).catch(
    logFailure('录制失败: '),
  );
}

/** Back to the region as it was. */
export function cancelRecording(): void {
  useRecordingPanelStore.setState({ phase: 'choosing' });
  invoke('cancel_screen_recording_event').catch(logFailure('取消录制失败: '));
}
