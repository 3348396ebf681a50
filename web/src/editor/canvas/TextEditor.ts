import { InnerEditor } from '@leafer-in/editor';
import { type App, type IUI, Text } from 'leafer-ui';
import { currentWindow, invoke } from '@/bridge';
import { setShapeText } from '../edits';
import { shapeIdOf } from './Scene';
import { blankContext } from './SourcePicture';
import { FONT_FAMILY, TEXT_PADDING } from './views/text';

const LINE_HEIGHT = 1.5;
/** The canvas library centres a line as if its letters were this part of the font size high. */
const LETTER_HEIGHT = 0.7;
const CARET_ROOM = 4;
const BEYOND_BASIC_PLANE = /[\u{10000}-\u{10FFFF}]/u;

/** The panel steps down while typing, so that an input method's window can lie over it. */
const PANEL_LEVELS = { focus: 20, blur: 99 };

/** Edits a text in a real text box laid over it, which gives it a caret and input methods. */
class TextEditor extends InnerEditor {
  declare editTarget: Text;
  private box?: HTMLTextAreaElement;

  get tag() {
    return 'TextEditor';
  }

  private get app(): App {
    return this.editor.app as App;
  }

  onLoad(): void {
    const id = shapeIdOf(this.editTarget) ?? '';
    this.box = createTextBox((text) => {
      setShapeText(id, text);
      this.onUpdate();
    });
    this.box.value = String(this.editTarget.text);
    // A marker's label has a border of its own.
    if (this.editTarget.id) this.box.style.outlineWidth = '1px';
    this.box.addEventListener('keydown', (event) => this.onKey(event));
    this.editTarget.textEditing = true;
    this.app.config.keyEvent = false;
    (this.app.config.view as HTMLElement).append(this.box);
    this.onUpdate();
    this.box.focus({ preventScroll: true });
    this.box.select();
  }

  onUpdate(): void {
    if (!this.box) return;
    const { fontSize = 0, fill } = this.editTarget;
    const { x, y, width, height } = this.editTarget.getBounds('box', 'world');
    const font = `${fontSize}px/${LINE_HEIGHT} ${FONT_FAMILY}`;
    Object.assign(this.box.style, {
      left: `${x}px`,
      top: `${y + baselineShift(font, fontSize)}px`,
      width: `${width + CARET_ROOM}px`,
      height: `${height}px`,
      font,
      color: fill,
    });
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

  /** Escape ends the composition, or else the typing, but never the whole capture. */
  private onKey(event: KeyboardEvent): void {
    if (event.code !== 'Escape') return;
    event.stopPropagation();
    if (!event.isComposing) this.editor.cancel();
  }
}

TextEditor.registerInnerEditor();

/** The text of a text shape or of a marker's label. */
export function typableTextIn(element: IUI): Text | undefined {
  return [element, ...(element.children ?? [])].find((part) => part instanceof Text);
}

function createTextBox(onText: (text: string) => void): HTMLTextAreaElement {
  const box = document.createElement('textarea');
  box.className =
    'absolute resize-none overflow-hidden whitespace-pre border-0 bg-transparent outline-dashed outline-0 outline-current';
  box.style.padding = `${TEXT_PADDING}px`;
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
function baselineShift(font: string, fontSize: number): number {
  measuring ??= blankContext({ width: 1, height: 1 });
  measuring.font = font;
  const { fontBoundingBoxAscent, fontBoundingBoxDescent } = measuring.measureText('');
  return (fontSize * LETTER_HEIGHT - fontBoundingBoxAscent + fontBoundingBoxDescent) / 2;
}
