import { createStore } from 'zustand';
import type { Size } from '@/bridge';
import { type BoardElement, copyOf, type ElementType, generateId, place } from './board/element';
import { DEFAULT_TEXT_CONFIG, formValues, scaleConfig, type TextConfig } from './text/textConfig';

export type TabKey = 'text' | 'sticker' | 'settings';

/** What the side panel's tabs and the overlay board share. */
export interface GifEdit {
  activeTab: TabKey;
  /** From bottom to top. */
  elements: BoardElement[];
  activeElementId: string | null;
  /** The selected text's settings, or those of the next text to add. */
  textConfigForm: TextConfig;

  setActiveTab(tab: TabKey): void;
  /** Selects an element, or none, and shows its settings in the text form. */
  addActiveElement(id: string | null): void;
  handleAddImage(imageUrl: string, type: ElementType, textConfig?: TextConfig): Promise<void>;
  /** Puts the text on the board and empties the form's text field. */
  addTextElement(config: TextConfig): Promise<void>;
  updateElement(id: string, fields: Partial<BoardElement>): void;
  /** Gives the copy's id, or null when the element is gone. */
  duplicateElement(id: string): string | null;
  deleteElement(id: string): void;
  updateTextConfig(config: TextConfig): void;
  /** Gives a text new settings, and draws it again once it has been left alone for `delay` ms. */
  updateTextElement(id: string, config: TextConfig, delay: number): void;
  /** The elements, with every text's latest change drawn. */
  finishedElements(): Promise<BoardElement[]>;
}

export interface Pictures {
  boardSize(): Size;
  /** In CSS pixels. */
  measureImage(image: Pick<BoardElement, 'imageUrl' | 'type'>): Promise<Size>;
  /** Gives the image's URL. */
  renderText(config: TextConfig): Promise<string>;
}

export function createGifEdit({ boardSize, measureImage, renderText }: Pictures) {
  return createStore<GifEdit>((set, get) => {
    // The timer of each text whose image is behind its settings.
    const outdated = new Map<string, ReturnType<typeof setTimeout>>();

    const find = (id: string | null) => get().elements.find((element) => element.id === id);

    async function redraw(id: string) {
      const timer = outdated.get(id);
      clearTimeout(timer);
      const element = find(id);
      if (!element?.textConfig) return;
      const { textConfig, scale, type } = element;
      try {
        const imageUrl = await renderText(scaleConfig(textConfig, scale));
        const { width, height } = await measureImage({ imageUrl, type });
        const overtaken = outdated.get(id) !== timer;
        if (overtaken) return;
        outdated.delete(id);
        const original = { originalWidth: width / scale, originalHeight: height / scale };
        get().updateElement(id, { imageUrl, width, height, ...original });
      } catch (error) {
        console.error('更新文字失败:', error);
      }
    }

    return {
      activeTab: 'text',
      elements: [],
      activeElementId: null,
      textConfigForm: DEFAULT_TEXT_CONFIG,

      setActiveTab: (activeTab) => set({ activeTab }),

      addActiveElement(id) {
        const textConfigForm = formValues(find(id)?.textConfig ?? DEFAULT_TEXT_CONFIG);
        set({ activeElementId: id, textConfigForm });
      },

      async handleAddImage(imageUrl, type, textConfig) {
        const box = place(await measureImage({ imageUrl, type }), boardSize());
        const element = { ...box, id: generateId(), type, imageUrl, textConfig };
        set({ elements: [...get().elements, element] });
      },

      async addTextElement(config) {
        await get().handleAddImage(await renderText(config), 'text', config);
        // A text selected meanwhile owns the form.
        if (find(get().activeElementId)?.textConfig) return;
        get().updateTextConfig({ ...get().textConfigForm, text: '' });
      },

      updateElement(id, fields) {
        const elements = get().elements.map((old) => (old.id === id ? { ...old, ...fields } : old));
        set({ elements });
      },

      duplicateElement(id) {
        const element = find(id);
        if (!element) return null;
        const copy = copyOf(element, generateId());
        set({ elements: [...get().elements, copy] });
        if (copy.textConfig && outdated.has(id))
          get().updateTextElement(copy.id, copy.textConfig, 0);
        return copy.id;
      },

      deleteElement(id) {
        set({ elements: get().elements.filter((element) => element.id !== id) });
        get().addActiveElement(null);
      },

      updateTextConfig: (config) => set({ textConfigForm: formValues(config) }),

      updateTextElement(id, textConfig, delay) {
        // A text that is being typed anew keeps its old image meanwhile.
        if (!textConfig.text.trim()) return;
        get().updateElement(id, { textConfig });
        clearTimeout(outdated.get(id));
        outdated.set(id, setTimeout(redraw, delay, id));
      },

      async finishedElements() {
        await Promise.all([...outdated.keys()].map(redraw));
        return get().elements;
      },
    };
  });
}
