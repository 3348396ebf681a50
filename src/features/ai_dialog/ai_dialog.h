#pragma once

#include "windows/context.h"

// The small window that talks about a picture, or lists QR codes. The conversation is the
// page's own business; the back end only opens and closes the window.
namespace korvo::ai_dialog {

void add_commands(Commands& commands, Context& context);

}  // namespace korvo::ai_dialog
