import { useCallback, useEffect, useRef, useState } from 'react';
import { chatControllerchat } from '@/services/api';
import { reportOnce } from '@/services/apiClient';
import { readEvents } from '@/services/eventStream';
import { uploadImage } from '@/services/upload';
import { type AiAction, chatRequest } from './bots';
import { advance, defaultConversation, finished } from './conversation';

/** Asks about a picture, again whenever the language changes. One chat runs at a time. */
export function useChat(action: AiAction, image: string, language: string) {
  const [conversation, setConversation] = useState(defaultConversation);
  const running = useRef<AbortController>();
  // Shared by every chat, also while it is still on its way.
  const upload = useRef<Promise<string>>();

  const regenerate = useCallback(async () => {
    running.current?.abort();
    running.current = new AbortController();
    const { signal } = running.current;
    let latest = defaultConversation;
    setConversation(latest);
    try {
      upload.current ??= uploadImage(image).catch((error) => {
        upload.current = undefined;
        throw error;
      });
      const stream = await chatControllerchat(
        chatRequest(action, await upload.current, language),
        signal,
      );
      if (!stream) throw new Error('the answer has no body');
      for await (const event of readEvents(stream)) {
        if (signal.aborted) return;
        latest = advance(latest, event);
        setConversation(latest);
      }
      if (!latest.done) throw new Error('the answer broke off');
    } catch (error) {
      if (!signal.aborted) setConversation(finished({ ...latest, failure: reportOnce(error) }));
    }
  }, [action, image, language]);

  useEffect(() => {
    regenerate();
    return () => running.current?.abort();
  }, [regenerate]);

  return { conversation, regenerate };
}
