#pragma once

#include <set>
#include <string>

#include "base/path.h"
#include "features/video_export/edit.h"

namespace korvo {
class Commands;
struct Caller;
struct Context;
struct PathInScope;
namespace ffmpeg {
class Sidecar;
}
}  // namespace korvo

namespace korvo::video_export {

struct Order;
struct Product;

// The back end of the video editor.
class VideoExport {
 public:
  VideoExport(Context& context, ffmpeg::Sidecar& sidecar);

  void add_commands(Commands& commands);

 private:
  void open_recording_edit_window(const std::string& format, const Path& saved);
  void generate_video_play_order(const Caller& caller, const PathInScope& named_folder,
                                 PlayOrder order, const Reply<>& reply);
  void edited_recording_event(const std::string& action, const PathInScope& named_folder, Edit edit,
                              const Reply<>& reply);

  // The recording folder that a page names, kept from all other work until `release` replies.
  Result<Path> claim(const PathInScope& named_folder);
  Reply<> release(const Path& folder, const Reply<>& reply);

  Order order_for(const Path& folder, Edit edit) const;
  void settle(const Order& order, const Product& product, const Result<>& delivered,
              const Reply<>& reply);

  Context& context_;
  ffmpeg::Sidecar& sidecar_;
  std::set<Path> busy_folders_;
};

}  // namespace korvo::video_export
