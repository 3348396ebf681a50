#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "base/path.h"
#include "base/result.h"
#include "imaging/image.h"

// Image files in PNG, JPEG, BMP, GIF, WebP and TIFF. Everything here blocks.
namespace korvo::imaging {

// The format is recognised from the content. A header that asks for over 1 GiB is refused.
Result<Image> decode(std::string_view bytes);
Result<Image> load(const Path& file, Links links = Links::kFollowed);

// Reads the header alone.
Result<PhysicalSize> read_size(const Path& file, Links links = Links::kFollowed);
Result<PhysicalSize> decode_size(std::string_view bytes);

// The content of a file of this name: the format follows the extension.
Result<std::string> encode_for(const Image& image, const Path& file);

// Creates the folder if need be. A failure leaves an existing file as it was.
Result<> save(const Image& image, const Path& file, Links links = Links::kFollowed);
// The same, for bytes already encoded for the file.
Result<> save_encoded(std::string_view bytes, const Path& file, Links links = Links::kFollowed);

}  // namespace korvo::imaging
