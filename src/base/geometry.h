#pragma once

namespace korvo {

// Physical pixels are the screen's own; positions count from the corner of the virtual desktop.
struct PhysicalPoint {
  int x = 0;
  int y = 0;

  bool operator==(const PhysicalPoint&) const = default;
  PhysicalPoint operator+(PhysicalPoint other) const { return {x + other.x, y + other.y}; }
  PhysicalPoint operator-(PhysicalPoint other) const { return {x - other.x, y - other.y}; }
};

struct PhysicalSize {
  int width = 0;
  int height = 0;

  bool operator==(const PhysicalSize&) const = default;
  bool empty() const { return width <= 0 || height <= 0; }
};

struct PhysicalRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  static PhysicalRect at(PhysicalPoint origin, PhysicalSize size) {
    return {origin.x, origin.y, size.width, size.height};
  }

  bool operator==(const PhysicalRect&) const = default;
  PhysicalPoint origin() const { return {x, y}; }
  PhysicalSize size() const { return {width, height}; }
  PhysicalPoint center() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return size().empty(); }
  PhysicalRect moved_by(PhysicalPoint offset) const { return at(origin() + offset, size()); }

  // The first column and row outside the rectangle.
  int right() const { return x + width; }
  int bottom() const { return y + height; }

  bool contains(PhysicalPoint point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
  }
};

// Logical pixels are the pages' CSS pixels: physical ones divided by the monitor's scale factor.
struct LogicalSize {
  double width = 0;
  double height = 0;

  bool operator==(const LogicalSize&) const = default;
};

// Rounds half away from zero and saturates far beyond any screen, so that sums of a few
// coordinates cannot overflow whatever a page sent. Not-a-number becomes 0.
int to_pixel(double value);

// A rectangle from a page's numbers, each passed through `to_pixel`.
PhysicalRect to_rect(double x, double y, double width, double height);

int to_physical(double logical, double scale_factor);
PhysicalSize to_physical(LogicalSize size, double scale_factor);
LogicalSize to_logical(PhysicalSize size, double scale_factor);

// Empty when the two do not overlap.
PhysicalRect intersection(PhysicalRect a, PhysicalRect b);
PhysicalRect bounding_box(PhysicalRect a, PhysicalRect b);
PhysicalRect centered_in(PhysicalRect area, PhysicalSize size);

}  // namespace korvo
