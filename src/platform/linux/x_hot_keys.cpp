#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

#include <xcb/xcb_keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include "platform/hot_keys.h"
#include "platform/linux/x_connection.h"

namespace korvo::platform {
namespace {

// The server matches a grab's modifiers exactly, so each is made once for every state of Caps
// Lock and Num Lock.
constexpr std::uint16_t kLockStates[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                         XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

std::uint16_t modifier_mask(const HotKey& hot_key) {
  return (hot_key.ctrl ? XCB_MOD_MASK_CONTROL : 0) | (hot_key.alt ? XCB_MOD_MASK_1 : 0) |
         (hot_key.shift ? XCB_MOD_MASK_SHIFT : 0) | (hot_key.super ? XCB_MOD_MASK_4 : 0);
}

xcb_keysym_t keysym_of(const std::string& key) {
  // The other keys have the same name in X, but for its case.
  static const std::map<std::string, std::string> kRenamed = {
      {"ArrowDown", "Down"},    {"ArrowLeft", "Left"},   {"ArrowRight", "Right"},
      {"ArrowUp", "Up"},        {"Backquote", "grave"},  {"ContextMenu", "Menu"},
      {"Enter", "Return"},      {"PageDown", "Next"},    {"PageUp", "Prior"},
      {"PrintScreen", "Print"}, {"Quote", "apostrophe"},
  };
  const auto renamed = kRenamed.find(key);
  const std::string& name = renamed == kRenamed.end() ? key : renamed->second;
  return xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_CASE_INSENSITIVE);
}

class XHotKeys final : public HotKeys {
 public:
  explicit XHotKeys(XConnection x)
      : x_(std::move(x)), readable_(xcb_get_file_descriptor(x_.get()), QSocketNotifier::Read) {
    QObject::connect(&readable_, &QSocketNotifier::activated, [this] { serve_events(); });
  }

  Result<> grab(const HotKey& hot_key, std::function<void()> on_press) override {
    if (std::ranges::count(grabs_, hot_key, &Grab::hot_key)) return fail("already registered");
    // While we wait for the server, xcb moves events from the socket to a queue of its own.
    QTimer::singleShot(0, &readable_, [this] { serve_events(); });
    Grab grab{hot_key, keycode_of(hot_key), std::move(on_press)};
    if (grab.keycode == XCB_NO_SYMBOL) return fail("the keyboard has no key {}", hot_key.key);
    if (!hold(grab)) return fail("held by another program");
    grabs_.push_back(std::move(grab));
    return {};
  }

  void release(const HotKey& hot_key) override {
    const auto grab = std::ranges::find(grabs_, hot_key, &Grab::hot_key);
    if (grab == grabs_.end()) return;
    let_go(*grab);
    grabs_.erase(grab);
  }

 private:
  struct Grab {
    HotKey hot_key;
    xcb_keycode_t keycode;
    std::function<void()> on_press;
  };

  xcb_keycode_t keycode_of(const HotKey& hot_key) const {
    const xcb_keysym_t keysym = keysym_of(hot_key.key);
    if (keysym == XKB_KEY_NoSymbol) return XCB_NO_SYMBOL;
    const std::unique_ptr<xcb_key_symbols_t, void (*)(xcb_key_symbols_t*)> symbols(
        xcb_key_symbols_alloc(x_.get()), xcb_key_symbols_free);
    const XReply<xcb_keycode_t> keycodes(xcb_key_symbols_get_keycode(symbols.get(), keysym));
    return keycodes ? *keycodes : xcb_keycode_t{XCB_NO_SYMBOL};
  }

  bool hold(const Grab& grab) {
    const bool held = std::ranges::all_of(kLockStates, [&](std::uint16_t locks) {
      return x_.succeeded(xcb_grab_key_checked(x_.get(), false, x_.root(),
                                               modifier_mask(grab.hot_key) | locks, grab.keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    });
    if (!held) let_go(grab);
    return held;
  }

  void let_go(const Grab& grab) {
    for (const std::uint16_t locks : kLockStates) {
      xcb_ungrab_key(x_.get(), grab.keycode, x_.root(), modifier_mask(grab.hot_key) | locks);
    }
    xcb_flush(x_.get());
  }

  void serve_events() {
    while (const XReply<xcb_generic_event_t> event{xcb_poll_for_event(x_.get())}) {
      const auto& key = *reinterpret_cast<const xcb_key_press_event_t*>(event.get());
      switch (event->response_type) {
        case XCB_KEY_PRESS:
          pressed(key);
          break;
        case XCB_KEY_RELEASE:
          last_release_ = key;
          break;
        case XCB_MAPPING_NOTIFY:
          follow_layout();
          break;
      }
    }
    if (xcb_connection_has_error(x_.get())) readable_.setEnabled(false);
  }

  void pressed(const xcb_key_press_event_t& key) {
    const std::uint16_t modifiers = key.state & modifier_mask({true, true, true, true});
    const auto grab = std::ranges::find_if(grabs_, [&](const Grab& each) {
      return each.keycode == key.detail && modifier_mask(each.hot_key) == modifiers;
    });
    if (grab == grabs_.end()) return;
    // The press made the grab take the whole keyboard, which the focused window takes for a loss
    // of the focus, and may draw itself so for as long as the key is held: in a screenshot, say.
    // Let go at once, before anything of ours looks at the screen.
    xcb_ungrab_keyboard(x_.get(), key.time);
    xcb_flush(x_.get());
    // A key that is held down repeats as a release and a press at the same instant.
    if (key.detail == last_release_.detail && key.time == last_release_.time) return;
    // A copy, because the handler may change the grabs.
    std::function(grab->on_press)();
  }

  // Another keyboard layout puts the letters on other keys.
  void follow_layout() {
    std::vector<const Grab*> moved;
    for (Grab& grab : grabs_) {
      const xcb_keycode_t keycode = keycode_of(grab.hot_key);
      if (keycode == grab.keycode || keycode == XCB_NO_SYMBOL) continue;
      let_go(grab);
      grab.keycode = keycode;
      moved.push_back(&grab);
    }
    for (const Grab* grab : moved) hold(*grab);
  }

  XConnection x_;
  QSocketNotifier readable_;
  std::vector<Grab> grabs_;
  xcb_key_release_event_t last_release_{};
};

class NoHotKeys final : public HotKeys {
 public:
  Result<> grab(const HotKey&, std::function<void()>) override { return fail("no display"); }
  void release(const HotKey&) override {}
};

}  // namespace

std::unique_ptr<HotKeys> make_hot_keys() {
  auto x = XConnection::open();
  if (!x) return std::make_unique<NoHotKeys>();
  return std::make_unique<XHotKeys>(std::move(*x));
}

}  // namespace korvo::platform
