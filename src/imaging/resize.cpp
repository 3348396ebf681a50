#include "imaging/resize.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace korvo::imaging {
namespace {

constexpr double kLanczosLobes = 3;

// The consecutive source pixels that make one result pixel, and the share of each.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

// Colours are weighted by alpha, so that invisible pixels leave no fringe around visible ones.
struct Sum {
  float r = 0, g = 0, b = 0, a = 0;

  void add(Rgba pixel, float weight) {
    const float share = weight * pixel.a;
    r += share * pixel.r;
    g += share * pixel.g;
    b += share * pixel.b;
    a += share;
  }

  void add(const Sum& other, float weight) {
    r += weight * other.r;
    g += weight * other.g;
    b += weight * other.b;
    a += weight * other.a;
  }

  Rgba pixel() const {
    if (a < 0.5F) return {};
    const auto byte = [](float value) {
      return static_cast<std::uint8_t>(std::clamp(value + 0.5F, 0.0F, 255.0F));
    };
    return {byte(r / a), byte(g / a), byte(b / a), byte(a)};
  }
};

double lanczos(double distance) {
  if (distance == 0) return 1;
  if (std::abs(distance) >= kLanczosLobes) return 0;
  const double angle = std::numbers::pi * distance;
  return kLanczosLobes * std::sin(angle) * std::sin(angle / kLanczosLobes) / (angle * angle);
}

std::vector<Taps> taps_along(int from, int to, Filter filter) {
  const double step = static_cast<double>(from) / to;
  const double spread = std::max(step, 1.0);
  const double reach = filter == Filter::kArea ? step / 2 : kLanczosLobes * spread;

  std::vector<Taps> all(to);
  for (int index = 0; index < to; ++index) {
    const double centre = (index + 0.5) * step;
    const auto weight_of = [&](double source) {
      return filter == Filter::kArea
                 ? std::min(source + 1, centre + reach) - std::max(source, centre - reach)
                 : lanczos((source + 0.5 - centre) / spread);
    };
    Taps& taps = all[index];
    taps.first = std::max(0, static_cast<int>(std::floor(centre - reach)));
    const int end = std::min(from, static_cast<int>(std::ceil(centre + reach)));
    for (int source = taps.first; source < end; ++source) {
      taps.weights.push_back(static_cast<float>(weight_of(source)));
    }
    const float total = std::accumulate(taps.weights.begin(), taps.weights.end(), 0.0F);
    for (float& weight : taps.weights) weight /= total;
  }
  return all;
}

}  // namespace

Image resize(const Rows& image, PhysicalSize size, Filter filter) {
  if (size == image.size()) return image.join();
  Image result(size);
  if (image.size().empty() || result.empty()) return result;

  const std::vector<Taps> across = taps_along(image.size().width, size.width, filter);
  const std::vector<Taps> down = taps_along(image.size().height, size.height, filter);

  // Both passes run per result row, so one row is all the working memory there is.
  std::vector<Sum> line(image.size().width);
  for (int y = 0; y < size.height; ++y) {
    std::ranges::fill(line, Sum{});
    for (int source = down[y].first; const float weight : down[y].weights) {
      const std::span<const Rgba> row = image.row(source++);
      for (std::size_t x = 0; x < row.size(); ++x) line[x].add(row[x], weight);
    }
    for (int x = 0; x < size.width; ++x) {
      Sum sum;
      for (int source = across[x].first; const float weight : across[x].weights) {
        sum.add(line[source++], weight);
      }
      result.at(x, y) = sum.pixel();
    }
  }
  return result;
}

PhysicalSize fit_inside(PhysicalSize size, PhysicalSize box) {
  if (size.empty()) return {1, 1};
  const double scale = std::min(static_cast<double>(box.width) / size.width,
                                static_cast<double>(box.height) / size.height);
  const auto side = [&](int length) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
  };
  return {side(size.width), side(size.height)};
}

}  // namespace korvo::imaging
