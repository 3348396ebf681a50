import { TextEditor } from '@leafer-in/text-editor';
import type { App } from 'leafer-ui';
import { currentWindow, invoke } from '@/bridge';
import { setShapeText } from '../edits';
import { shapeIdOf } from './Scene';
import { blankContext } from './SourcePicture';

/** The canvas library centres a line as if its letters were this part of the font size high. */
const LETTER_HEIGHT = 0.7;
const BEYOND_BASIC_PLANE = /[\u{10000}-\u{10FFFF}]/u;

/** The panel steps down while typing, so that an input method's window can lie over it. */
const PANEL_LEVELS = { focus: 20, blur: 99 };

export const TEXT_BOX_EDITOR = 'TextBoxEditor';

/**
 * The library's text editor, with a plain text box in place of its rich text element: that one
 * takes an input method's Enter for a line break, and leaves invisible characters in the text.
 */
class TextBoxEditor extends TextEditor {
  private box?: HTMLTextAreaElement;

  get tag() {
    return TEXT_BOX_EDITOR;
  }

  private get app(): App {
    return this.editor.app as App;
  }

  onLoad(): void {
    const id = shapeIdOf(this.editTarget) ?? '';
    const box = createTextBox((text) => {
      setShapeText(id, text);
      this.onUpdate();
    });
    this.box = box;
    this.editDom = box as HTMLElement as HTMLDivElement;
    box.value = String(this.editTarget.text);
    // A marker's label has a border of its own.
    if (this.editTarget.id) box.style.outlineWidth = '1px';
    this.editTarget.textEditing = true;
    this.app.config.keyEvent = false;
    (this.app.config.view as HTMLElement).append(box);
    this.onUpdate();
    box.focus({ preventScroll: true });
    box.select();
  }

  onUpdate(): void {
    if (!this.box) return;
    this.editTarget.updateLayout();
    super.onUpdate();
    const { style } = this.box;
    const fontSize = Number(this.editTarget.fontSize);
    // The box lies in the canvas's own element, so that it scrolls with the picture.
    style.left = '0';
    style.top = `${baselineShift(fontSize, style.fontFamily)}px`;
    style.height = `${this.editTarget.boxBounds.height}px`;
    style.whiteSpace = 'pre';
    // The box scrolled to its caret before it had grown.
    this.box.scrollTo(0, 0);
  }

  onUnload(): void {
    this.box?.blur();
    this.box?.remove();
    this.box = undefined;
    this.editTarget.textEditing = false;
    this.app.config.keyEvent = true;
  }
}

TextBoxEditor.registerInnerEditor();

function createTextBox(onText: (text: string) => void): HTMLTextAreaElement {
  const box = document.createElement('textarea');
  box.className =
    'absolute resize-none overflow-hidden border-0 bg-transparent outline-dashed outline-0 outline-current';
  box.wrap = 'off';
  box.spellcheck = false;

  const commit = () => {
    for (
      let found = BEYOND_BASIC_PLANE.exec(box.value);
      found;
      found = BEYOND_BASIC_PLANE.exec(box.value)
    ) {
      box.setRangeText('', found.index, found.index + found[0].length);
    }
    onText(box.value);
  };
  // Changing the value under an input method would cut its composition short.
  box.addEventListener('input', (event) =>
    (event as InputEvent).isComposing ? onText(box.value) : commit(),
  );
  box.addEventListener('compositionend', commit);
  box.addEventListener(
    'paste',
    (event) => event.clipboardData?.files.length && event.preventDefault(),
  );
  for (const [event, level] of Object.entries(PANEL_LEVELS)) {
    box.addEventListener(event, () =>
      invoke('set_panel_level', { label: currentWindow.label, level }),
    );
  }
  return box;
}

let measuring: CanvasRenderingContext2D | undefined;

/** How far the box must move for its letters to stand where the canvas will draw them. */
function baselineShift(fontSize: number, fontFamily: string): number {
  measuring ??= blankContext({ width: 1, height: 1 });
  measuring.font = `${fontSize}px ${fontFamily}`;
  const { fontBoundingBoxAscent, fontBoundingBoxDescent } = measuring.measureText('');
  return (fontSize * LETTER_HEIGHT - fontBoundingBoxAscent + fontBoundingBoxDescent) / 2;
}
