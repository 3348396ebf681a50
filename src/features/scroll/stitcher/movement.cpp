#include "features/scroll/stitcher/movement.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ranges>
#include <set>
#include <vector>

#include "features/scroll/stitcher/frame_comparison.h"
#include "features/scroll/stitcher/shift_evidence.h"

namespace korvo::scroll {
namespace {

// Less than a line of text in common is too easily a coincidence.
constexpr std::size_t kLeastRows = 8;
// A shift with this fraction of the best one's support is still a serious candidate.
constexpr std::size_t kRivalRatio = 4;
// Leaves room for a hovered row or an animation inside the overlap.
constexpr std::size_t kLandmarksPerConflict = 2;
constexpr std::size_t kAlikeRowsPerConflict = 20;
// A page at rest keeps this many cells of detail in place for each one that changes, such as
// under a caret, a spinner, or the lines that a pointer lights up and leaves.
constexpr int kStillRatio = 2;

struct Candidate {
  int shift;
  std::vector<int> support;  // rows of the later frame, once for each cell
  std::size_t conflicts;
  // One that is not can only stand in another's way.
  bool convincing;

  std::size_t weight() const { return support.size(); }
  double conflict_rate() const {
    return static_cast<double>(conflicts) / static_cast<double>(weight());
  }
};

bool spans_enough_rows(const std::vector<int>& rows) {
  return std::set(rows.begin(), rows.end()).size() >= kLeastRows;
}

// Most programs scroll by copying pixels. That also reveals the steps that features cannot vote on:
// a last one of a few rows, a very long one, or one over a table whose corners are all alike.
std::vector<Candidate> exact_candidates(const Frame& earlier, const Frame& later) {
  auto agreements = agreements_by_shift(earlier, later);
  agreements.erase(0);

  std::vector<Candidate> candidates;
  bool beyond_doubt = false;
  for (auto& [shift, agreement] : agreements) {
    if (!spans_enough_rows(agreement.details)) continue;
    const std::size_t conflicts = find_conflicts(earlier, later, shift).size();
    const bool vouched_for = conflicts * kLandmarksPerConflict <= agreement.landmarks.size() &&
                             spans_enough_rows(agreement.landmarks);
    if (!vouched_for && conflicts > 0) continue;
    // Without landmarks, a short stretch of a list fits in many places.
    const bool wide_overlap = std::abs(shift) <= later.height() / 2;
    candidates.push_back(
        {shift, std::move(agreement.details), conflicts, vouched_for || wide_overlap});
    beyond_doubt |= vouched_for && wide_overlap && conflicts == 0;
  }
  if (beyond_doubt) std::erase_if(candidates, std::not_fn(&Candidate::convincing));
  return candidates;
}

// Over a fixed backdrop, or in a remote desktop's video, no cell ever comes back exactly.
std::vector<Candidate> approximate_candidates(const Frame& earlier, const Frame& later,
                                              std::span<const int> displacements) {
  std::vector<Candidate> candidates;
  for (const int displacement : displacements) {
    const int shift = -displacement;
    std::set<int> alike;
    std::set<int> unlike;
    for (const auto [column, row] : find_conflicts(earlier, later, shift)) {
      const int differing =
          count_differing_pixels(later.cell(column, row), earlier.cell(column, row + shift));
      (differing == 0 ? alike : unlike).insert(row);
    }
    for (const int row : unlike) alike.erase(row);
    if (alike.size() >= std::max(kLeastRows, unlike.size() * kAlikeRowsPerConflict)) {
      candidates.push_back({shift, {alike.begin(), alike.end()}, unlike.size(), true});
    }
  }
  return candidates;
}

// The later frame is laid from the seam on towards the end that grows, so a seam before every row
// where the frames disagree keeps only the later frame's version of them: a line that lights up
// under the pointer then shows once, not once for every frame. Within that, the middle of the
// overlap is furthest from whatever floats near the frames' edges.
int choose_seam(const Candidate& candidate, const Frame& earlier, const Frame& later) {
  const bool downward = candidate.shift > 0;
  std::vector<int> rows = candidate.support;
  const auto disagreements = find_conflicts(earlier, later, candidate.shift, Cells::kAll);
  if (!disagreements.empty()) {
    const auto [first, last] =
        std::ranges::minmax(disagreements | std::views::transform(&Cell::row));
    std::erase_if(rows, [&](int row) { return downward ? row > first : row <= last; });
  }
  // Else as near to them as the overlap allows.
  if (rows.empty()) {
    rows = {downward ? std::ranges::min(candidate.support) : std::ranges::max(candidate.support)};
  }
  const int middle = (later.height() - candidate.shift) / 2;
  return std::ranges::min(rows, {}, [middle](int row) { return std::abs(row - middle); });
}

}  // namespace

std::optional<Movement> confirm_movement(const Frame& earlier, const Frame& later,
                                         std::span<const int> voted_displacements) {
  auto candidates = exact_candidates(earlier, later);
  if (std::ranges::none_of(candidates, &Candidate::convincing)) {
    candidates = approximate_candidates(earlier, later, voted_displacements);
  }
  if (candidates.empty()) return std::nullopt;

  const std::size_t most = std::ranges::max_element(candidates, {}, &Candidate::weight)->weight();
  std::erase_if(candidates, [most](const Candidate& c) { return c.weight() * kRivalRatio < most; });
  std::ranges::stable_sort(candidates, {}, &Candidate::conflict_rate);

  const Candidate& best = candidates.front();
  const bool rivalled = std::ranges::any_of(candidates, [&best](const Candidate& other) {
    return std::abs(other.shift - best.shift) > kRoundingRows &&
           other.conflict_rate() <= 2 * best.conflict_rate();
  });
  if (rivalled || !best.convincing) return std::nullopt;
  return Movement{best.shift, choose_seam(best, earlier, later)};
}

bool stands_still(const Frame& earlier, const Frame& later) {
  // Headers and footers stay in place anyway, so only the middle half can vouch for the page.
  const int quarter = later.height() / 4;
  int changed = 0;
  int in_place = 0;
  for (int column = 0; column < later.columns(); ++column) {
    for (int row = 0; row < later.height(); ++row) {
      if (!earlier.has_detail(column, row) && !later.has_detail(column, row)) continue;
      if (earlier.hash(column, row) != later.hash(column, row)) {
        ++changed;
      } else if (row >= quarter && row < 3 * quarter) {
        ++in_place;
      }
    }
  }
  return changed * kStillRatio <= in_place;
}

}  // namespace korvo::scroll
