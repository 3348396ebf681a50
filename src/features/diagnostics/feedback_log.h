#pragma once

#include "windows/context.h"

namespace korvo::diagnostics {

// "set_feedback_device_info" describes the windows, monitors and hardware in the log. It answers
// once the lines are written, since the log is uploaded next.
void add_feedback_commands(Commands& commands, Context& context);

}  // namespace korvo::diagnostics
