#pragma once

#include "base/store.h"

namespace korvo {

// Stores the identifier by which the online services know this machine, and brings the settings
// of earlier versions up to date.
void init_device_id(Store& store);

}  // namespace korvo
