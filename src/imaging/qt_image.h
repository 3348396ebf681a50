#pragma once

#include <QImage>

#include "imaging/image.h"

namespace korvo::imaging {

// Shares the pixels: `image` must outlive the result.
QImage view_as_qt(const Image& image);

Image from_qt(QImage image);

}  // namespace korvo::imaging
