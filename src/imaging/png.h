#pragma once

#include <QByteArray>
#include <string>

#include "base/result.h"
#include "imaging/rows.h"

namespace korvo::imaging {

// The bytes of a PNG file. Fails for an empty image.
Result<std::string> encode_png(const Rows& image);
// The same, in a buffer that Qt shares where it would copy a string, as the clipboard does.
Result<QByteArray> encode_shared_png(const Rows& image);

}  // namespace korvo::imaging
