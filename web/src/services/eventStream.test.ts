import { expect, test } from 'vitest';
import { readEvents } from './eventStream';

test.each([1, 2, 7, 1000])('events survive being cut every %i bytes', async (step) => {
  const bytes = new TextEncoder().encode(
    'event:a\ndata:{"text":"你好:🙂"}\n\n:comment\nno colon\nevent: b\n\nevent:last',
  );
  const stream = new ReadableStream<Uint8Array>({
    start(controller) {
      for (let at = 0; at < bytes.length; at += step)
        controller.enqueue(bytes.slice(at, at + step));
      controller.close();
    },
  });

  const events = [];
  for await (const event of readEvents(stream)) events.push(event);

  expect(events).toEqual([
    { event: 'a', data: '{"text":"你好:🙂"}' },
    { event: ' b' },
    { event: 'last' },
  ]);
});
