// Runs before any script of a page, with `label`, `info` and QWebChannel in scope, and makes the
// page's one way to the back end. Messages are JSON texts, and keep their order both ways.
const pending = new Map();
const eventHandlers = [];
const unsent = [];
let send = (message) => unsent.push(message);
// Random, so that a late answer to the page before a reload matches no request of this one.
let nextId = Math.floor(Math.random() * 2 ** 48);

let bridgeObject;

// Counted by the back end, which waits for what the page has drawn to travel on.
function passFrames(count, token) {
  if (count === 0) return void bridgeObject?.framesPassed(token);
  requestAnimationFrame(() => passFrames(count - 1, token));
}

function receive(text) {
  const message = JSON.parse(text);
  if ('frames' in message) return passFrames(message.frames, message.token);
  if ('event' in message) {
    for (const handler of eventHandlers) handler(message.event, message.payload, message.target);
    return;
  }
  const request = pending.get(message.id);
  pending.delete(message.id);
  if ('error' in message) request?.reject(message.error);
  else request?.resolve(message.value);
}

// The back end refuses half a surrogate pair, which a text cut at any length can end in.
const wellFormed = (_key, value) =>
  typeof value === 'string' ? value.replace(/\p{Surrogate}/gu, '\ufffd') : value;

function invoke(name, args = {}) {
  return new Promise((resolve, reject) => {
    const id = nextId++;
    const text = JSON.stringify(args, wellFormed);
    pending.set(id, { resolve, reject });
    send([id, String(name), text]);
  });
}

new QWebChannel(qt.webChannelTransport, ({ objects: { bridge } }) => {
  bridgeObject = bridge;
  bridge.delivered.connect(receive);
  send = (message) => bridge.request(...message);
  unsent.splice(0).forEach(send);
});

// A drop that the page does not take must not be opened by the engine.
addEventListener('dragover', (event) => event.preventDefault());
addEventListener('drop', (event) => event.preventDefault());

// The engine would zoom the page, whose pixels would then no longer match the screen's.
addEventListener('wheel', (event) => event.ctrlKey && event.preventDefault(), {
  capture: true,
  passive: false,
});

window.korvo = Object.freeze({
  label,
  info,
  invoke,
  onEvent: (handler) => void eventHandlers.push(handler),
});
