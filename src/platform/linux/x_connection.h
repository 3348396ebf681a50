#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <xcb/xcb.h>

#include "base/result.h"

namespace korvo::platform {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

// Owns what xcb allocated for a reply, an error or an event.
template <class T>
using XReply = std::unique_ptr<T, FreeReply>;

// A connection of our own, apart from Qt's. Closing it releases its grabs and resources.
class XConnection {
 public:
  static Result<XConnection> open();

  xcb_connection_t* get() const { return connection_.get(); }
  const xcb_screen_t& screen() const { return *screen_; }
  int screen_number() const { return screen_number_; }
  xcb_window_t root() const { return screen_->root; }

  // Sends a request and waits for its reply, which is null when the server refused:
  //   x.ask(xcb_query_pointer, xcb_query_pointer_reply, x.root())
  template <class Request, class Receive, class... Args>
  auto ask(Request request, Receive receive, Args... args) const {
    xcb_generic_error_t* error = nullptr;
    auto* reply = receive(get(), request(get(), args...), &error);
    std::free(error);
    return XReply<std::remove_pointer_t<decltype(reply)>>(reply);
  }

  // Whether the server carried out a `_checked` request.
  bool succeeded(xcb_void_cookie_t request) const;

  xcb_atom_t atom(std::string_view name) const;

  // The raw bytes of a window's property; empty when it has none.
  std::string property(xcb_window_t window, xcb_atom_t name) const;

 private:
  XConnection() = default;

  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_{nullptr,
                                                                             xcb_disconnect};
  xcb_screen_t* screen_ = nullptr;
  int screen_number_ = 0;
};

// Under Wayland the X server sees only its own clients, and its root window reads as black.
bool is_wayland_session(const XConnection& x);

// The window that the compositor draws for `window`: the window manager's frame, if it has one.
Result<xcb_window_t> top_level(const XConnection& x, xcb_window_t window);

}  // namespace korvo::platform
