#pragma once

namespace korvo {
struct Context;
}

namespace korvo::device_frame {

// Shows the grid of models. Their previews are drawn first, and served while the window lives.
void open_chooser(Context& context);

}  // namespace korvo::device_frame
