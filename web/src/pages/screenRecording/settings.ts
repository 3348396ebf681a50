import { create } from 'zustand';

/** Width over height, by the name under which it is offered. */
export const ASPECT_RATIOS = {
  自定义: null,
  '16:9': 16 / 9,
  '9:16': 9 / 16,
  '4:3': 4 / 3,
  '1:1': 1,
} as const;
export type Proportion = keyof typeof ASPECT_RATIOS;

export const PROPORTIONS = Object.keys(ASPECT_RATIOS) as Proportion[];
export const CLARITIES = ['1080P', '720P', '480P'] as const;
export const FORMATS = ['mp4', 'gif'] as const;
export const NO_MICROPHONE = -1;

export interface RecordingSettings {
  proportion: Proportion;
  clarity: (typeof CLARITIES)[number];
  format: (typeof FORMATS)[number];
  /** The `index` of a capture device. */
  microphone: number;
  speaker: boolean;
}

const INITIAL: RecordingSettings = {
  proportion: '自定义',
  clarity: '1080P',
  format: 'mp4',
  microphone: NO_MICROPHONE,
  speaker: true,
};

/** Every recording starts from the same settings. */
export const useRecordingSettingStore = create(() => INITIAL);

export function changeSettings(change: Partial<RecordingSettings>): void {
  useRecordingSettingStore.setState(({ format }) =>
    (change.format ?? format) === 'gif'
      ? { ...change, microphone: NO_MICROPHONE, speaker: false }
      : change,
  );
}

export function resetSettings(): void {
  useRecordingSettingStore.setState(INITIAL);
}
