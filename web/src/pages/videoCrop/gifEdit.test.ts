import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { createGifEdit } from './gifEdit';
import { DEFAULT_TEXT_CONFIG, type TextConfig } from './text/textConfig';

const saying = (text: string) => ({ ...DEFAULT_TEXT_CONFIG, text });

/** A board with one text. An image's URL tells what was drawn. */
async function boardWithText() {
  const renderText = vi.fn(async ({ text, fontSize }: TextConfig) => `${text}@${fontSize}`);
  const { getState: edit } = createGifEdit({
    boardSize: () => ({ width: 900, height: 500 }),
    measureImage: async () => ({ width: 100, height: 40 }),
    renderText,
  });
  await edit().addTextElement(saying('first'));
  renderText.mockClear();
  const images = () => edit().elements.map(({ imageUrl }) => imageUrl);
  return { edit, id: edit().elements[0]?.id ?? '', images, renderText };
}

beforeEach(() => void vi.useFakeTimers());
afterEach(() => void vi.useRealTimers());

it("draws a burst of edits once, at the element's scale", async () => {
  const { edit, id, images, renderText } = await boardWithText();
  edit().updateElement(id, { scale: 2 });
  for (const text of ['s', 'se', 'second']) edit().updateTextElement(id, saying(text), 500);
  await vi.advanceTimersByTimeAsync(500);
  expect(renderText).toHaveBeenCalledOnce();
  expect(images()).toEqual(['second@64']);
  expect(edit().elements[0]).toMatchObject({ width: 100, originalWidth: 50 });
});

it('lets no slow drawing replace a newer one', async () => {
  const { edit, id, images, renderText } = await boardWithText();
  renderText.mockImplementationOnce(() => new Promise((done) => setTimeout(done, 900, 'slow')));
  edit().updateTextElement(id, saying('slow'), 0);
  await vi.advanceTimersByTimeAsync(10);
  edit().updateTextElement(id, saying('quick'), 0);
  await vi.runAllTimersAsync();
  expect(images()).toEqual(['quick@32']);
});

it('exports an edit that is still waiting to be drawn, in its copies too', async () => {
  const { edit, id, images } = await boardWithText();
  edit().updateTextElement(id, saying('last'), 500);
  edit().duplicateElement(id);
  await edit().finishedElements();
  expect(images()).toEqual(['last@32', 'last@32']);
});

it("gives a copy the text's settings, and copies nothing that was deleted", async () => {
  const { edit, id } = await boardWithText();
  edit().addActiveElement(edit().duplicateElement(id));
  expect(edit().textConfigForm.text).toBe('first');

  edit().deleteElement(id);
  expect(edit().textConfigForm).toEqual(DEFAULT_TEXT_CONFIG);
  expect(edit().duplicateElement(id)).toBeNull();
});
