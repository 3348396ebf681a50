// Measures the scroll screenshot's stitcher for scroll.bench.ts, and prints the figures as JSON.

#include "features/scroll/stitcher/stitcher.h"

#include <QBuffer>
#include <algorithm>
#include <chrono>
#include <vector>

#include <fmt/core.h>
#include <sys/resource.h>

#include "features/scroll/synthetic_page.h"
#include "imaging/codec.h"
#include "imaging/picture.h"
#include "imaging/qt_image.h"

namespace {

using namespace korvo;

constexpr PhysicalSize kScreen{1920, 1080};
constexpr int kStep = 200;
constexpr int kFinalHeight = 50'000;

double milliseconds(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The page is made a screen at a time, so that it takes no part in the memory measured.
imaging::Image frame_at(int offset) {
  imaging::Image frame(kScreen);
  const int sheet = offset / kScreen.height;
  for (const int each : {sheet, sheet + 1}) {
    imaging::paste(frame, synthetic::text_page(kScreen, static_cast<unsigned>(each)),
                   {0, each * kScreen.height - offset});
  }
  return frame;
}

double default_png_time(const imaging::Image& frame) {
  QBuffer buffer;
  return milliseconds([&] { imaging::view_as_qt(frame).save(&buffer, "PNG"); });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;

  scroll::Stitcher stitcher(frame_at(0), 1.0);
  std::vector<double> early, late, encodes;
  for (int height = kScreen.height + kStep; height < kFinalHeight + kStep; height += kStep) {
    imaging::Image frame = frame_at(height - kScreen.height);
    const auto near = [height](int rows) { return std::abs(height - rows) < 4 * kStep; };
    if (near(2'000)) encodes.push_back(default_png_time(frame));

    Result<> stitched;
    const double time = milliseconds([&] {
      stitched = stitcher.stitch(std::move(frame));
      // A step also hands a snapshot to the live window.
      const scroll::LongPicture snapshot = stitcher.picture();
    });
    if (!stitched) return 1;
    if (near(2'000)) early.push_back(time);
    if (near(20'000)) late.push_back(time);
  }

  Result<> saved;
  const double save_time =
      milliseconds([&] { saved = imaging::Picture(stitcher.picture().rows()).save(argv[1]); });
  if (!saved) return 1;

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto [width, height] = stitcher.picture().size();
  fmt::print(R"({{"early":{},"late":{},"encode":{},"save":{},"rows":{},"peakOverRaw":{}}})"
             "\n",
             median(early), median(late), median(encodes), save_time, height,
             1024.0 * static_cast<double>(usage.ru_maxrss) / (4.0 * width * height));
}
