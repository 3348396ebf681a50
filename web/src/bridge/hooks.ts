import { useCallback, useEffect, useRef, useState } from 'react';
import {
  type EventHandler,
  type EventName,
  emit,
  type ListenOptions,
  type LoadedEvent,
  listen,
} from './events';
import type { SettingKey, Settings } from './settings';
import { store } from './store';

/** Runs the latest `handler` for an event while the component is mounted. */
export function useEvent<Name extends EventName>(
  event: Name,
  handler: EventHandler<Name>,
  { anyTarget, failureText }: ListenOptions = {},
) {
  const latest = useRef(handler);
  latest.current = handler;
  useEffect(
    () => listen(event, (payload) => latest.current(payload), { anyTarget, failureText }),
    [event, anyTarget, failureText],
  );
}

/** Tells the back end that the page is ready. Call it after the `useEvent` for the answer. */
export function useAnnounce(event: LoadedEvent) {
  useEffect(() => {
    emit(event);
  }, [event]);
}

/** A setting as state: read on mount and on `sync_setting`, stored by the setter. */
export function useSetting<Key extends SettingKey>(key: Key, fallback: Settings[Key]) {
  const [stored, setStored] = useState<Settings[Key] | null>();

  const reload = useCallback(() => store.get(key).then(setStored), [key]);
  useEffect(() => {
    reload();
  }, [reload]);
  useEvent('sync_setting', reload);

  const save = useCallback(
    (value: Settings[Key]) => {
      setStored(value);
      return store.set(key, value);
    },
    [key],
  );
  return [stored ?? fallback, save, reload] as const;
}
