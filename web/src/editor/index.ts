// Nothing here may import the canvas library statically: see `preloadEditor`.
export { AnnotationEditor, preloadEditor } from './AnnotationEditor';
export { composeImageToBase64, exportAnnotationLayer } from './exportLayer';
export { ToolType } from './model/tools';
export { type ScreenshotEvent, useActionRequests } from './screenshotEvents';
export { handleToolShortcut } from './shortcuts/handleToolShortcut';
export { isTypingInField } from './shortcuts/keys';
export { hasEditorSelection, useToolBarStore } from './stores';
export { ActionButton, DrawingToolButtons, UndoButton } from './toolbar/buttons';
export { ToolButton } from './toolbar/ToolButton';
