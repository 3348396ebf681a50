import dbus from 'dbus-next';
import type { Desktop } from './desktop';
import { own } from './resources';

const NAME = 'org.freedesktop.portal.Desktop';
const PATH = '/org/freedesktop/portal/desktop';
const SETTINGS = 'org.freedesktop.portal.Settings';
const GROUP = 'org.freedesktop.appearance';
const KEY = 'color-scheme';

/** The portal's values of the colour scheme. */
export const SCHEME = { none: 0, dark: 1, light: 2 } as const;

/** A desktop portal on the session bus that holds one setting, the colour scheme. */
export class SettingsPortal {
  private constructor(
    private readonly bus: dbus.MessageBus,
    private scheme: number,
  ) {
    // Anything else is left to the library, which answers that there is no such method.
    bus.addMethodHandler((call: dbus.Message) => {
      const [group, key] = call.body;
      if (call.path !== PATH || call.interface !== SETTINGS || call.member !== 'Read') return false;
      if (group !== GROUP || key !== KEY) return false;
      const value = new dbus.Variant('v', new dbus.Variant('u', this.scheme));
      bus.send(dbus.Message.newMethodReturn(call, 'v', [value]));
      return true;
    });
  }

  static async start(desktop: Desktop, scheme: number): Promise<SettingsPortal> {
    const bus = dbus.sessionBus({ busAddress: desktop.env.DBUS_SESSION_BUS_ADDRESS });
    const portal = new SettingsPortal(bus, scheme);
    await bus.requestName(NAME, 0);
    return own(portal);
  }

  /** Changes the scheme and announces it, as a portal does. */
  set(scheme: number) {
    this.scheme = scheme;
    const value = new dbus.Variant('u', scheme);
    this.bus.send(
      dbus.Message.newSignal(PATH, SETTINGS, 'SettingChanged', 'ssv', [GROUP, KEY, value]),
    );
  }

  async stop() {
    this.bus.disconnect();
  }
}
