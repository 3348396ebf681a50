/** One server-sent event, by field name. A blank after the colon stays part of the value. */
export type ChatEvent = Partial<Record<string, string>>;

function parseEvent(text: string): ChatEvent {
  const fields: ChatEvent = {};
  for (const line of text.split('\n')) {
    const colon = line.indexOf(':');
    if (colon > 0) fields[line.slice(0, colon)] = line.slice(colon + 1);
  }
  return fields;
}

/** The events of a stream, whose chunks may end anywhere, also inside a character. */
export async function* readEvents(stream: ReadableStream<Uint8Array>): AsyncGenerator<ChatEvent> {
  const reader = stream.getReader();
  const decoder = new TextDecoder();
  let unfinished = '';
  for (let chunk = await reader.read(); !chunk.done; chunk = await reader.read()) {
    const texts = (unfinished + decoder.decode(chunk.value, { stream: true })).split('\n\n');
    unfinished = texts.pop() ?? '';
    yield* texts.map(parseEvent);
  }
  if (unfinished.trim()) yield parseEvent(unfinished);
}
