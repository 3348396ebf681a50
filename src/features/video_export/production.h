#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/path.h"
#include "features/video_export/edit.h"

// The file work of an export, in two steps with the delivery between them, so that the recording
// is given up only for a video that reached the user. Everything here blocks.
namespace korvo::video_export {

struct Order {
  Path ffmpeg;
  Path folder;
  Edit edit;
  // Besides the recording's own, the folder of the pictures that every recording can use.
  Path stickers;
  // Where automatic saving keeps the video. Without it the video stays in the recording folder.
  std::optional<Path> gallery;
  Path thumbnails;
  // Names the video and its thumbnail.
  std::int64_t stamp = 0;
};

struct Product {
  Path file;
  Seconds length;
};

// Renders or copies the video, and verifies it. A failure leaves every file as it was.
Result<Product> produce(const Order& order);

// After a delivery: clears the recording folder.
void conclude(const Order& order, const Product& product);

// Makes the gallery's thumbnail of a video that was saved there, and answers its name.
Result<std::string> list_in_gallery(const Order& order, const Product& product);

// After a delivery that failed or was called off: undoes `produce`.
void withdraw(const Order& order, const Product& product);

}  // namespace korvo::video_export
