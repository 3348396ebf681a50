// Runs before any script of a page, with `label`, `info` and QWebChannel in scope, and makes the
// page's one way to the back end. Messages are JSON texts, and keep their order both ways.
const pending = new Map();
const eventHandlers = [];
// Random, so that a late answer to the page before a reload matches no request of this one.
let nextId = Math.floor(Math.random() * 2 ** 48);

// The back end reads what a page sends on the main thread that every window shares, so a long
// text goes in pieces, each soon read, and the page keeps what the back end has not yet taken:
// at most a few pieces on their way, and a bounded line of requests that wait to be read.
const PIECE_UNITS = 32768;
const PIECES_ON_THEIR_WAY = 8;
const UNREAD_REQUESTS = 16;
const UNREAD_UNITS = 8 * 2 ** 20;
const outbox = [];
const unread = new Map();
let unreadUnits = 0;
let piecesOnTheirWay = 0;

function forget(id) {
  if (!unread.has(id)) return;
  unreadUnits -= unread.get(id);
  unread.delete(id);
}

function mayStart(request) {
  if (unread.size === 0) return true;
  return unread.size < UNREAD_REQUESTS && unreadUnits + request.text.length <= UNREAD_UNITS;
}

// A piece never ends between the two halves of a character.
function pieceEnd(text, start) {
  const end = start + PIECE_UNITS;
  const last = text.charCodeAt(end - 1);
  return last >= 0xd800 && last <= 0xdbff ? end - 1 : end;
}

function pump() {
  if (!bridgeObject) return;
  while (outbox.length > 0) {
    const request = outbox[0];
    if (request.sent === 0 && !mayStart(request)) return;
    while (request.text.length - request.sent > PIECE_UNITS) {
      if (piecesOnTheirWay >= PIECES_ON_THEIR_WAY) return;
      const end = pieceEnd(request.text, request.sent);
      piecesOnTheirWay++;
      bridgeObject.part(request.id, request.text.slice(request.sent, end), () => {
        piecesOnTheirWay--;
        pump();
      });
      request.sent = end;
    }
    outbox.shift();
    unread.set(request.id, request.text.length);
    unreadUnits += request.text.length;
    bridgeObject.request(request.id, request.name, request.text.slice(request.sent));
  }
}

let bridgeObject;

// Counted by the back end, which waits for what the page has drawn to travel on.
function passFrames(count, token) {
  if (count === 0) return void bridgeObject?.framesPassed(token);
  requestAnimationFrame(() => passFrames(count - 1, token));
}

function receive(text) {
  const message = JSON.parse(text);
  if ('read' in message) {
    forget(message.read);
    return pump();
  }
  if ('frames' in message) return passFrames(message.frames, message.token);
  if ('event' in message) {
    for (const handler of eventHandlers) handler(message.event, message.payload, message.target);
    return;
  }
  const request = pending.get(message.id);
  pending.delete(message.id);
  if (unread.has(message.id)) {
    forget(message.id);
    pump();
  }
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
    outbox.push({ id, name: String(name), text, sent: 0 });
    pump();
  });
}

// A long message from the back end comes in pieces too.
let arrivingPieces = [];

new QWebChannel(qt.webChannelTransport, ({ objects: { bridge } }) => {
  bridgeObject = bridge;
  bridge.deliveredPart.connect((piece) => arrivingPieces.push(piece));
  bridge.delivered.connect((last) => {
    if (arrivingPieces.length === 0) return receive(last);
    arrivingPieces.push(last);
    const text = arrivingPieces.join('');
    arrivingPieces = [];
    receive(text);
  });
  pump();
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
