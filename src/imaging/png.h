#pragma once

#include <QByteArray>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "imaging/rows.h"

namespace korvo::imaging {

// The bytes of a PNG file. Fails for an empty image.
Result<std::string> encode_png(const Rows& image);
// The same, in a buffer that Qt shares where it would copy a string, as the clipboard does.
Result<QByteArray> encode_shared_png(const Rows& image);

// By its signature.
bool is_png(std::string_view bytes);

using RowReader = std::function<void(std::span<const Rgba> row)>;

// Hands `take` each row of a PNG file of this size from the top, as 8-bit RGBA, as it decodes
// them: one row is all the memory that it needs. False, having read nothing, for an interlaced
// file, whose rows come in several passes.
Result<bool> read_png_rows(std::string_view bytes, PhysicalSize size, const RowReader& take);

}  // namespace korvo::imaging
