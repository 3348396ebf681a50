import '@leafer-in/find';
import { Editor, EditorEvent, EditorMoveEvent, EditorScaleEvent } from '@leafer-in/editor';
import { type App, DragEvent, type IUI } from 'leafer-ui';
import { type EditType, editCmp, HistoryType } from '../model/drawing';
import { selectedCmp, useCmpStore, useEditorAppStore } from '../stores';
import { type Scene, shapeIdOf } from './Scene';
import { TEXT_BOX_EDITOR } from './TextBoxEditor';
import { MARKER_CIRCLE, MARKER_LABEL } from './views/marker';

/** The selected shape: its handles, its text box, and the way back from dragging to its record. */
export class Selector {
  private readonly editor = new Editor({
    editSize: 'size',
    pointSize: 9,
    middlePoint: {},
    strokeWidth: 1,
    rect: { dashPattern: [3, 3] },
    selectedStyle: { strokeWidth: 0 },
    // Only the handles resize, so that an outline can be taken hold of to move its shape.
    hideResizeLines: true,
    rotateable: false,
    skewable: false,
    hover: false,
    boxSelect: false,
    multipleSelect: false,
    // The library's double tap allows only 120 ms; we follow the desktop's double click.
    preventEditInner: true,
  });
  private pendingEdit: EditType | null = null;

  constructor(
    app: App,
    private readonly scene: Scene,
  ) {
    app.editor = this.editor;
    app.sky.add(this.editor);
    this.editor.on(EditorEvent.AFTER_SELECT, () => this.publishSelection());
    this.editor.on(EditorMoveEvent.MOVE, () => this.noteEdit(HistoryType.Move));
    this.editor.on(EditorScaleEvent.SCALE, () => this.noteEdit(HistoryType.Resize));
    app.on(DragEvent.END, () => this.recordEdit());
  }

  get isTyping(): boolean {
    return Boolean(this.editor.innerEditing);
  }

  get isDragging(): boolean {
    return Boolean(this.editor.dragging);
  }

  select(element: IUI): void {
    this.editor.select(element);
  }

  clear(): void {
    this.recordEdit();
    this.editor.cancel();
  }

  setHandleColor(color: string): void {
    this.editor.config.stroke = color;
    if (!this.isTyping) this.editor.updateEditTool();
  }

  /** Opens the text of a text shape, or of a marker's label, for typing. */
  typeInto(element: IUI): void {
    const target = element.findOne(`.${MARKER_LABEL}`) ?? element;
    const text = target.findOne('Text');
    if (!text || target.className === MARKER_CIRCLE) return;
    this.editor.select(target);
    this.editor.openInnerEditor(text, TEXT_BOX_EDITOR);
  }

  typeIntoSelected(): void {
    if (this.editor.editing && !this.isTyping) this.typeInto(this.editor.element);
  }

  stopTyping(): void {
    this.editor.closeInnerEditor();
  }

  private publishSelection(): void {
    const element: IUI | undefined = this.editor.element;
    const selectedId = shapeIdOf(element);
    useEditorAppStore.setState({
      selectedId,
      currentSerialId: element?.className === MARKER_CIRCLE ? selectedId : null,
    });
  }

  private noteEdit(type: EditType): void {
    this.pendingEdit = type;
    const cmp = selectedCmp();
    if (cmp) this.scene.viewOf(cmp.id)?.follow?.(cmp);
    // An arrow key's nudge has no release to wait for.
    if (!this.isDragging) this.recordEdit();
  }

  private recordEdit(): void {
    const type = this.pendingEdit;
    this.pendingEdit = null;
    const cmp = selectedCmp();
    const edited = type && cmp && this.scene.viewOf(cmp.id)?.read(cmp);
    if (edited) useCmpStore.setState((drawing) => editCmp(drawing, type, edited));
  }
}
