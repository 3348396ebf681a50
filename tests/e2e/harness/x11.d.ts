// The package has no types; these are the requests that the harness makes.
declare module 'x11' {
  /** Returning true marks an error as handled. */
  export type Callback<T> = (error: Error | null, reply: T) => boolean;

  export interface FakeInput {
    FakeInput(type: number, key: number, time: 0, root: number, x: 0, y: 0): void;
  }

  export interface Client {
    require(extension: 'xtest', done: Callback<FakeInput>): void;
    InternAtom(onlyIfExists: boolean, name: string, done: Callback<number>): void;
    GetProperty(
      remove: 0,
      window: number,
      name: number,
      type: 0,
      offset: number,
      length: number,
      done: Callback<{ data: Buffer }>,
    ): void;
    QueryPointer(
      window: number,
      done: Callback<{ child: number; rootX: number; rootY: number }>,
    ): void;
    QueryTree(window: number, done: Callback<{ children: number[] }>): void;
    GetGeometry(window: number, done: Callback<{ width: number; height: number }>): void;
    GetWindowAttributes(window: number, done: Callback<{ mapState: number }>): void;
    TranslateCoordinates(
      from: number,
      to: number,
      x: number,
      y: number,
      done: Callback<{ destX: number; destY: number }>,
    ): void;
    GetImage(
      format: number,
      drawable: number,
      x: number,
      y: number,
      width: number,
      height: number,
      planes: number,
      done: Callback<{ data: Buffer }>,
    ): void;
    GetKeyboardMapping(first: number, count: number, done: Callback<number[][]>): void;
    GrabKey(
      window: number,
      ownerEvents: 0,
      modifiers: number,
      key: number,
      pointerMode: 1,
      keyboardMode: 1,
    ): void;
    SendEvent(destination: number, propagate: 0, eventMask: number, event: Buffer): void;
    UngrabKey(window: number, key: number, modifiers: number): void;
    GrabButton(
      window: number,
      ownerEvents: 0,
      mask: 0,
      pointerMode: 1,
      keyboardMode: 1,
      confineTo: 0,
      cursor: 0,
      button: number,
      modifiers: 0,
    ): void;
    UngrabButton(window: number, button: number, modifiers: 0): void;
    AllocID(): number;
    CreateWindow(
      id: number,
      parent: number,
      x: number,
      y: number,
      width: number,
      height: number,
    ): void;
    ChangeWindowAttributes(
      window: number,
      values: { backgroundPixel?: number; eventMask?: number; overrideRedirect?: 1 },
    ): void;
    ChangeProperty(
      mode: 0,
      window: number,
      property: number,
      type: number,
      format: 8,
      data: string,
    ): void;
    MapWindow(window: number): void;
    LowerWindow(window: number): void;
    ClearArea(window: number, x: 0, y: 0, width: 0, height: 0, exposures: 0): void;
    on(name: 'event', handler: (event: { name: string; mode?: number }) => void): void;
    terminate(): void;
  }

  export interface Display {
    client: Client;
    screen: [{ root: number; pixel_width: number; pixel_height: number }];
    min_keycode: number;
    max_keycode: number;
  }

  const x11: {
    createClient(
      options: { display: string; auth?: { name: string; data: string } },
      done: Callback<Display>,
    ): Client;
  };
  export default x11;
}
