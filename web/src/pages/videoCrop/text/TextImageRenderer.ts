import type { Point } from '@/bridge';
import { loadFont, weightNumber } from './fonts';
import { graphemes, type Paint, type TextConfig } from './textConfig';
import { hexToRgba, layoutText, type TextLayout } from './textLayout';

/** Draws a text with its effects into a PNG that is just large enough, at the device's ratio. */
export class TextImageRenderer {
  private readonly canvas = document.createElement('canvas');
  private readonly context: CanvasRenderingContext2D;
  private readonly ratio = window.devicePixelRatio;

  constructor() {
    const context = this.canvas.getContext('2d');
    if (!context) throw new Error('无法创建画布');
    this.context = context;
  }

  async generateTextImage(config: TextConfig): Promise<Blob> {
    await loadFont(config.fontFamily, config.fontWeight);
    const { canvas, context } = this;

    this.setFont(config);
    const text = config.text.trim();
    const letters = graphemes(text);
    const advances = letters.map((letter) => context.measureText(letter).width);
    const ink = context.measureText(text);
    const inkHeight = ink.actualBoundingBoxAscent + ink.actualBoundingBoxDescent;
    const layout = layoutText(config, { advances, inkHeight });

    // Sizing a canvas resets its state, the font included.
    canvas.width = layout.width * this.ratio;
    canvas.height = layout.height * this.ratio;
    context.scale(this.ratio, this.ratio);
    this.setFont(config);

    if (config.enableBackground) this.drawBackground(config, layout);
    let x = layout.start;
    letters.forEach((letter, index) => {
      const advance = advances[index] ?? 0;
      this.drawLetter(config, layout, letter, x, advance);
      x += advance + layout.spacing;
    });

    const image = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));
    if (!image) throw new Error('文字图片为空或过大');
    return image;
  }

  private setFont({ fontWeight, fontSize, fontFamily }: TextConfig) {
    const families = `${JSON.stringify(fontFamily)}, ${getComputedStyle(document.body).fontFamily}`;
    this.context.font = `${weightNumber(fontWeight)} ${fontSize}px ${families}`;
    this.context.textBaseline = 'middle';
  }

  private drawBackground({ background }: TextConfig, { box }: TextLayout) {
    const { context } = this;
    const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const radius = Math.min(background.borderRadius, box.width / 2, box.height / 2);
    context.save();
    context.globalAlpha = background.opacity ?? 1;
    context.fillStyle = this.styleOf(background, centre, Math.max(box.width, box.height) / 2);
    context.beginPath();
    context.roundRect(box.x, box.y, box.width, box.height, radius);
    context.fill();
    context.restore();
  }

  private drawLetter(
    config: TextConfig,
    { middle, stroke }: TextLayout,
    letter: string,
    x: number,
    advance: number,
  ) {
    const { context, ratio } = this;
    const centre = { x: x + advance / 2, y: middle + config.fontSize / 2 };
    const reach = Math.max(advance, config.fontSize) / 2;
    context.fillStyle = this.styleOf(config.fill, centre, reach);

    if (config.enableShadow) {
      const { color, opacity, blur, offsetX, offsetY } = config.shadow;
      context.save();
      // Shadows ignore the canvas's transform.
      context.shadowColor = hexToRgba(color, opacity);
      context.shadowBlur = blur * ratio;
      context.shadowOffsetX = offsetX * ratio;
      context.shadowOffsetY = offsetY * ratio;
      context.fillText(letter, x, middle);
      context.restore();
    }
    if (stroke > 0) {
      context.lineWidth = stroke;
      context.lineJoin = 'round';
      context.strokeStyle = this.styleOf(config.stroke, centre, reach);
      context.strokeText(letter, x, middle);
    }
    context.fillText(letter, x, middle);
  }

  private styleOf({ color, mode, gradient }: Paint, { x, y }: Point, reach: number) {
    if (mode !== 'gradient' || !gradient || !Number.isFinite(gradient.angle)) return color;
    const angle = (gradient.angle * Math.PI) / 180;
    const dx = Math.cos(angle) * reach;
    const dy = Math.sin(angle) * reach;
    const ramp = this.context.createLinearGradient(x - dx, y - dy, x + dx, y + dy);
    ramp.addColorStop(0, gradient.startColor);
    ramp.addColorStop(1, gradient.endColor);
    return ramp;
  }
}
