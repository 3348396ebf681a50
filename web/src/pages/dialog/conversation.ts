import type { ChatEvent } from '@/services/eventStream';

interface Conversation {
  /** Empty until the service has finished. */
  id: string;
  answer: string;
  followUps: string[];
  followUpsLoading: boolean;
  done: boolean;
  /** Why the answer is missing or incomplete. */
  failure?: string;
}

export const defaultConversation: Conversation = {
  id: '',
  answer: '',
  followUps: [],
  followUpsLoading: false,
  done: false,
};

interface EventData {
  type?: string;
  content?: string;
  conversation_id?: string;
}

export const finished = (now: Conversation): Conversation => ({
  ...now,
  followUpsLoading: false,
  done: true,
});

function dataOf({ data }: ChatEvent): EventData | null {
  try {
    return JSON.parse(data || '{}');
  } catch (error) {
    console.error('Skipping a malformed chat event:', error);
    return null;
  }
}

/** The conversation after one more event of its stream. */
export function advance(now: Conversation, event: ChatEvent): Conversation {
  const data = dataOf(event);
  if (!data) return now;
  const content = String(data.content ?? '');
  const id = String(data.conversation_id ?? '');
  switch (event.event) {
    case 'conversation.message.delta':
      return data.type === 'answer' ? { ...now, answer: now.answer + content, done: false } : now;
    case 'conversation.message.completed':
      return data.type === 'follow_up' ? { ...now, followUps: [...now.followUps, content] } : now;
    case 'conversation.followup.loading':
      return { ...now, followUpsLoading: true };
    case 'conversation.chat.completed':
      return finished({ ...now, id });
    case 'conversation.chat.failed':
      return finished({ ...now, id, answer: content, failure: content });
    default:
      return now;
  }
}
