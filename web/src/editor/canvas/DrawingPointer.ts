import { type App, PointerEvent as CanvasPointerEvent, type IUI } from 'leafer-ui';
import { nanoid } from 'nanoid';
import { log } from '@/bridge';
import { addShape } from '../edits';
import { type Gesture, shapeOf } from '../model/gesture';
import { type Cmp, CmpType } from '../model/shapes';
import {
  hasEditorSelection,
  selectedCmp,
  useEditorAppStore,
  useToolBarStore,
  useToolSettingStore,
} from '../stores';
import type { Scene } from './Scene';
import type { Selector } from './Selector';
import { JUST_DRAWN } from './views/outlines';

/** Turns presses that hit no shape into new shapes. */
export class DrawingPointer {
  /** Whether the latest press drew a shape or ended a text, and so was no plain click. */
  wasPressUsed = false;
  private gesture: Gesture | null = null;
  private closesEmptyLabel = false;
  private freshStroke: IUI | null = null;

  constructor(
    private readonly app: App,
    private readonly scene: Scene,
    private readonly selector: Selector,
    private readonly areaWidth: number,
  ) {
    app.on(CanvasPointerEvent.DOWN, (event: CanvasPointerEvent) => this.press(event));
    app.on(CanvasPointerEvent.MOVE, (event: CanvasPointerEvent) => this.move(event));
    app.on(CanvasPointerEvent.UP, () => this.release());
  }

  get isDrawing(): boolean {
    return this.gesture !== null;
  }

  /** Sees a press before the canvas library changes the selection, and keeps some from it. */
  screen(event: PointerEvent): void {
    if (event.target instanceof HTMLTextAreaElement) return;
    // The library notices that the picture has scrolled only when the pointer moves.
    this.app.updateClientBounds();
    const cmp = selectedCmp();
    this.closesEmptyLabel = cmp?.type === CmpType.SerialNumber && cmp.text === '';
    this.wasPressUsed = this.selector.isTyping;
    if (event.button !== 0 || this.selector.isTyping) event.stopPropagation();
    if (this.selector.isTyping) this.selector.clear();
  }

  /** Ends the gesture and keeps what it has drawn. */
  release(): void {
    this.gesture = null;
    this.freshStroke?.set({ state: '' });
    this.freshStroke = null;

    const { genCmp } = useEditorAppStore.getState();
    if (!genCmp) return;
    log.info('genCmp存在开始创建');
    this.wasPressUsed = true;
    addShape(genCmp);
    useEditorAppStore.getState().setGenCmp(null);
    const element = this.scene.viewOf(genCmp.id)?.element;
    if (element) this.handOver(genCmp, element);
  }

  private press({ x, y, shiftKey }: CanvasPointerEvent): void {
    if (hasEditorSelection() || this.closesEmptyLabel) return;
    const tool = useToolBarStore.getState().toolBarState;
    this.preview({ id: nanoid(), tool, start: { x, y }, trail: [], shift: Boolean(shiftKey) });
  }

  private move({ x, y, shiftKey }: CanvasPointerEvent): void {
    if (!this.gesture) return;
    this.preview({
      ...this.gesture,
      trail: [...this.gesture.trail, { x, y }],
      shift: Boolean(shiftKey),
    });
  }

  private preview(gesture: Gesture): void {
    this.gesture = gesture;
    useEditorAppStore
      .getState()
      .setGenCmp(shapeOf(gesture, useToolSettingStore.getState(), this.areaWidth));
  }

  private handOver(cmp: Cmp, element: IUI): void {
    if (cmp.type === CmpType.Text || cmp.type === CmpType.SerialNumber)
      this.selector.typeInto(element);
    else if (element.editable) this.selector.select(element);

    if (cmp.type === CmpType.Pen) {
      element.state = JUST_DRAWN;
      this.freshStroke = element;
    }
  }
}
