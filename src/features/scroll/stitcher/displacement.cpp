#include "features/scroll/stitcher/displacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>

#include "base/log.h"

namespace korvo::scroll {
namespace {

constexpr std::size_t kEnoughFeatures = 8;
constexpr int kLargestZeroOffset = 9;
constexpr int kCloseRivalRatio = 4;
constexpr int kGeometricTolerance = 20;
constexpr float kGeometricShare = 0.4F;

struct ConfidenceLevel {
  int votes;
  float share;
  bool needs_geometric_check;
  std::string_view message;
};

constexpr std::array kConfidenceLevels{
    ConfidenceLevel{15, 0.3F, false, "高置信度匹配成功"},
    ConfidenceLevel{10, 0.2F, false, "中等置信度匹配成功"},
    ConfidenceLevel{5, 0.15F, true, "低置信度匹配成功（需要进一步验证）"},
};

struct Vote {
  int dy;
  int count;
};

bool moved(const FeatureMatch& match) {
  return std::abs(match.dy()) > kLargestZeroOffset;
}

float share(std::integral auto part, std::integral auto whole) {
  return static_cast<float>(part) / static_cast<float>(whole);
}

std::vector<Vote> ranked_votes(std::span<const FeatureMatch> matches) {
  std::map<int, int> tally;
  for (const FeatureMatch& match : matches) {
    if (moved(match)) ++tally[match.dy()];
  }
  std::vector<Vote> votes;
  for (const auto& [dy, count] : tally) votes.push_back({dy, count});
  std::ranges::sort(votes, {}, [](Vote v) { return std::tuple(-v.count, std::abs(v.dy), v.dy); });
  return votes;
}

bool passes_geometric_check(std::span<const FeatureMatch> matches, int dy) {
  const auto agreeing = std::ranges::count_if(matches, [dy](const FeatureMatch& match) {
    return match.dy() != 0 && std::abs(match.dy() - dy) <= kGeometricTolerance;
  });
  const float ratio = share(agreeing, matches.size());
  log::console("几何一致性验证: {}/{} ({:.3f})", agreeing, matches.size(), ratio);
  return ratio >= kGeometricShare;
}

bool is_convincing(Vote winner, float confidence, std::span<const FeatureMatch> matches) {
  for (const ConfidenceLevel& level : kConfidenceLevels) {
    if (winner.count < level.votes || confidence < level.share) continue;
    log::info("[长截图]{}", level.message);
    return !level.needs_geometric_check || passes_geometric_check(matches, winner.dy);
  }
  return false;
}

}  // namespace

std::vector<int> vote_on_displacement(std::span<const FeatureMatch> matches) {
  const auto voters = std::ranges::count_if(matches, moved);
  log::info("[长截图]位移统计: 总匹配数={}, 零偏移数={}, 有效偏移数={}", matches.size(),
            std::ssize(matches) - voters, voters);
  if (voters == 0) {
    log::console("没有有效的位移数据");
    return {};
  }

  const std::vector<Vote> votes = ranked_votes(matches);
  const Vote winner = votes.front();
  const float confidence = share(winner.count, voters);
  log::console("位移投票结果: dy={}, 频率={}/{}, 置信度={:.3f}", winner.dy, winner.count, voters,
               confidence);
  if (!is_convincing(winner, confidence, matches)) {
    log::console("位移投票失败：置信度不足");
    return {};
  }

  log::info("[长截图]直接特征匹配成功，位移dy={}", winner.dy);
  std::vector<int> displacements;
  for (const Vote vote : votes) {
    if (vote.count * kCloseRivalRatio >= winner.count) displacements.push_back(vote.dy);
  }
  return displacements;
}

MatchAttempt light_hybrid_match(imaging::SharedImage earlier, imaging::SharedImage later,
                                int fixed_header_height) {
  log::console("开始轻量级混合匹配算法");
  const int cut = fixed_header_height < later->height() ? fixed_header_height : 0;
  MatchAttempt attempt{std::move(earlier), std::move(later), cut};
  const auto& f1 = attempt.earlier_features =
      detect_fast_features(GreyImage(*attempt.earlier, cut));
  const auto& f2 = attempt.later_features = detect_fast_features(GreyImage(*attempt.later, cut));
  log::info("[长截图]智能区域特征检测: img1={}, img2={}, 区域1偏移={}", f1.size(), f2.size(), cut);

  attempt.matches = match_features(f1, f2);
  if (std::min(f1.size(), f2.size()) < kEnoughFeatures) {
    log::console("特征点不足 (需要至少{}个)", kEnoughFeatures);
  } else if (attempt.matches.size() >= kEnoughMatches) {
    attempt.displacements = vote_on_displacement(attempt.matches);
  }
  return attempt;
}

}  // namespace korvo::scroll
