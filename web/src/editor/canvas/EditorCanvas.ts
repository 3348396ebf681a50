import '@leafer-in/export';
import hotkeys from 'hotkeys-js';
import { App, type ICursorType, type ILeaferCanvas } from 'leafer-ui';
import { logFailure } from '@/bridge';
import { physicalLength, type Size } from '@/selection/rect';
import { changeSettings, deleteSelectedShape, undoLastStep } from '../edits';
import { effectOf } from '../model/effect';
import { wheelChange } from '../model/restyle';
import type { ToolSettings } from '../model/settings';
import { CmpType } from '../model/shapes';
import { ToolType } from '../model/tools';
import {
  selectedCmp,
  useCmpStore,
  useEditorAppStore,
  useToolBarStore,
  useToolSettingStore,
} from '../stores';
import { DrawingPointer } from './DrawingPointer';
import { Scene } from './Scene';
import { Selector } from './Selector';
import { blankContext, SourcePicture } from './SourcePicture';

/** A slider that is still moving should not have the picture blurred anew at each step. */
const EFFECT_DELAY_MS = 300;
const DELETE_KEY = 'backspace';
const PNG_URL = 'data:image/png';
const CURSORS: Partial<Record<ToolType, ICursorType>> = {
  [ToolType.Text]: 'text',
  [ToolType.Mosaic]: 'cell',
};

/** The canvas of one mounted editor: it mirrors the stores, and turns input into edits of them. */
export class EditorCanvas {
  private readonly picture = new SourcePicture();
  private readonly pixelSize: Size;
  private readonly app: App;
  private readonly scene: Scene;
  private readonly selector: Selector;
  private readonly pointer: DrawingPointer;
  private readonly listening = new AbortController();
  private readonly subscriptions: Array<() => void>;
  private loading: Promise<void> = Promise.resolve();
  private heldRedraw: number | undefined;

  constructor(host: HTMLElement) {
    const ratio = window.devicePixelRatio;
    const bounds = host.getBoundingClientRect();
    this.pixelSize = {
      width: physicalLength(bounds.width, ratio),
      height: physicalLength(bounds.height, ratio),
    };
    // The library rounds its canvas up, and a rounding error must not gain it a pixel.
    const toPage = (pixels: number) => (pixels - 1e-6) / ratio;
    const area = { width: toPage(this.pixelSize.width), height: toPage(this.pixelSize.height) };

    this.app = new App({ view: host, ...area, pixelRatio: ratio, tree: {}, sky: {} });
    this.scene = new Scene(this.app.tree, area, this.picture);
    this.selector = new Selector(this.app, this.scene);
    this.pointer = new DrawingPointer(this.app, this.scene, this.selector, bounds.width);

    const { signal } = this.listening;
    host.addEventListener('pointerdown', (event) => this.pointer.screen(event), {
      signal,
      capture: true,
    });
    window.addEventListener('keydown', (event) => this.undoOnKey(event), { signal });
    hotkeys(DELETE_KEY, () => {
      if (!this.isHandBusy) deleteSelectedShape();
    });
    window.addEventListener('wheel', (event) => this.onWheel(event), { signal, passive: false });
    this.subscriptions = [
      useCmpStore.subscribe(() => this.heldRedraw ?? this.redraw()),
      useEditorAppStore.subscribe(() => this.redraw()),
      useToolBarStore.subscribe(
        (now, before) => now.toolBarState !== before.toolBarState && this.onTool(),
      ),
      useToolSettingStore.subscribe((now, before) => this.onSettings(now, before)),
    ];
    this.selector.setHandleColor(useToolSettingStore.getState().color);
    this.onTool();
  }

  destroy(): void {
    this.listening.abort();
    hotkeys.unbind(DELETE_KEY);
    for (const unsubscribe of this.subscriptions) unsubscribe();
    clearTimeout(this.heldRedraw);
    this.selector.clear();
    this.app.destroy(true);
  }

  loadPicture(url: string): void {
    this.loading = this.picture
      .load(url)
      .then(() => {
        if (this.app.destroyed) return;
        this.app.tree.forceRender();
        this.prepareEffect();
      })
      .catch(logFailure('创建报错了'));
  }

  /** Completes whatever is being drawn, dragged or typed, so that the records hold all there is to see. */
  finishInput(): void {
    this.pointer.release();
    this.selector.clear();
    this.redraw();
  }

  /** The shape layer, without handles, as a PNG data URL of the picture's size. */
  async exportLayer(): Promise<string> {
    await this.loading;
    const ratio = window.devicePixelRatio;
    const size = this.picture.size ?? this.pixelSize;
    const screenshot = {
      x: 0,
      y: 0,
      width: Math.ceil(size.width / ratio),
      height: Math.ceil(size.height / ratio),
    };
    this.app.tree.updateLayout();
    const { data, error } = this.app.tree.syncExport('canvas', { screenshot, pixelRatio: ratio });
    if (error) throw error;

    const rendered = data as ILeaferCanvas;
    const layer = blankContext(size);
    layer.drawImage(rendered.view as HTMLCanvasElement, 0, 0);
    rendered.destroy();
    // A canvas that is too large fails without a word.
    const url = layer.canvas.toDataURL('image/png');
    if (!url.startsWith(PNG_URL))
      throw new Error(`Cannot encode ${size.width}x${size.height} pixels`);
    return url;
  }

  /** Acts on a double click; answers false when it was not the editor's. */
  takeDoubleClick(): boolean {
    const cmp = selectedCmp();
    if (this.pointer.wasPressUsed) return true;
    if (cmp?.type === CmpType.Pen) this.selector.clear();
    else this.selector.typeIntoSelected();
    const tool = useToolBarStore.getState().toolBarState;
    return cmp !== undefined || tool === ToolType.Text || tool === ToolType.SerialNumber;
  }

  private redraw(): void {
    clearTimeout(this.heldRedraw);
    this.heldRedraw = undefined;
    const { genCmp, selectedId } = useEditorAppStore.getState();
    if (selectedId !== null && !selectedCmp()) {
      // The selected shape is gone. Letting go of it comes back here.
      this.selector.clear();
      return;
    }
    const { cmps } = useCmpStore.getState();
    const shapes = genCmp && !cmps.includes(genCmp) ? [...cmps, genCmp] : cmps;
    this.scene.show(
      shapes,
      selectedId,
      useToolBarStore.getState().toolBarState,
      useToolSettingStore.getState(),
    );
  }

  private onTool(): void {
    const tool = useToolBarStore.getState().toolBarState;
    this.finishInput();
    this.app.tree.hitChildren = tool !== ToolType.ColorPicker;
    this.app.cursor = CURSORS[tool] ?? 'crosshair';
    this.prepareEffect();
  }

  /** Computes the active tool's effect while the hand is on its way, not when it starts to drag. */
  private prepareEffect(): void {
    requestIdleCallback(() => {
      const effect = effectOf(
        useToolBarStore.getState().toolBarState,
        useToolSettingStore.getState(),
      );
      if (effect && !this.app.destroyed) this.picture.pattern(effect);
    });
  }

  private onSettings(now: ToolSettings, before: ToolSettings): void {
    const isRestyled = now.color !== before.color || now.size !== before.size;
    if (isRestyled && selectedCmp()?.type === CmpType.SerialNumber) this.selector.stopTyping();
    if (now.color !== before.color) this.selector.setHandleColor(now.color);
    if (now.mosaicMode !== before.mosaicMode) this.prepareEffect();
    if (now.highLightOpacity !== before.highLightOpacity) this.redraw();
    if (now.mosaicPixel !== before.mosaicPixel || now.highLightBlur !== before.highLightBlur) {
      clearTimeout(this.heldRedraw);
      this.heldRedraw = window.setTimeout(() => this.redraw(), EFFECT_DELAY_MS);
    }
  }

  /** A shape must not vanish under the pointer that holds it. */
  private get isHandBusy(): boolean {
    return this.pointer.isDrawing || this.selector.isDragging;
  }

  /** Unlike the key that deletes, this one also works while a text is being typed. */
  private undoOnKey(event: KeyboardEvent): void {
    if (event.key.toLowerCase() !== 'z' || !(event.ctrlKey || event.metaKey) || event.shiftKey)
      return;
    event.preventDefault();
    if (!this.isHandBusy) undoLastStep();
  }

  private onWheel(event: WheelEvent): void {
    const cmp = selectedCmp();
    if (!cmp || event.deltaY === 0) return;
    event.preventDefault();
    if (!this.selector.isDragging)
      changeSettings(
        wheelChange(cmp.type, event.deltaY < 0 ? 1 : -1, useToolSettingStore.getState()),
      );
  }
}
