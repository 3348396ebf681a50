#pragma once

namespace korvo {

// Darkens the native dialogs and the tray menu on a dark desktop whose look the toolkit does not
// know by itself.
void set_toolkit_theme(bool dark);

}  // namespace korvo
