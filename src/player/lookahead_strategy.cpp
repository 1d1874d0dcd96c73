#include "player/lookahead_strategy.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rules/board_objects.h"
#include "rules/sliding.h"

namespace mx {

namespace {

// Rows tried as the first move (the leftmost distinct ones: a full storage has many), outcomes
// of it whose follow-ups are searched, and rows tried as the follow-up.
constexpr size_t kFirstRows = 4;
constexpr int kBeam = 2;
constexpr size_t kFollowUpRows = 2;

// Weights of a board: a point won counts 1.
constexpr double kOnOwnColour = 0.5;  // explodes for double points
constexpr double kPair = 2.0;         // a third stone of its colour explodes it
constexpr double kLessRoom = 2.0;     // per stone missing of a full stack's room in a column
constexpr double kBlocked = 40.0;     // a column that takes no stack at all
constexpr double kStone = 0.3;        // every stone on the board takes room

int StoneColour(const ObjectTable& o, int field) {
  const int stone = o.HeldStone[field];
  return stone > 0 ? o.Variant[stone] : 0;
}

double BoardValue(const TrialBoard& board, int points_before) {
  const World& w = board.world();
  const ObjectTable& o = w.Objects;
  double value = w.Points - points_before;
  for (int f : board.fields()) {
    const int colour = StoneColour(o, f);
    if (colour == 0) continue;
    value -= kStone;
    if (o.Variant[f] == colour) value += kOnOwnColour;
    for (int d = 1; d <= kDirections; ++d) {
      const int n = o.Neighbours[f][d];
      if (n > f && StoneColour(o, n) == colour) value += kPair;
    }
  }
  for (int top : board.top_fields()) {
    const int fit = StonesThatFit(o, top);
    value -= fit == 0 ? kBlocked : kLessRoom * (3 - fit);
  }
  return value;
}

using Colours = std::array<int, 3>;

Colours RowColours(const World& g, int row) {
  const ObjectTable& o = g.Objects;
  return {o.Variant[g.Storage[row][1]], o.Variant[g.Storage[row][2]], o.Variant[g.Storage[row][3]]};
}

// Full rows, one per colour sequence (two rows alike lead to the same boards), leftmost first.
std::vector<int> DistinctFullRows(const World& g, int except) {
  std::vector<int> rows;
  std::vector<Colours> seen;
  for (int r = 1; r <= kStorageRows; ++r) {
    if (r == except || g.Storage[r][1] <= 0) continue;
    const Colours c = RowColours(g, r);
    if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
    seen.push_back(c);
    rows.push_back(r);
  }
  return rows;
}

bool AnyRowFull(const World& g) {
  for (int r = 1; r <= kStorageRows; ++r) {
    if (g.Storage[r][1] > 0) return true;
  }
  return false;
}

// The top fields a stack fits on; past `at_most` of them, the roomiest in board order.
std::vector<int> OpenTops(const TrialBoard& board, int trials) {
  const size_t at_most = static_cast<size_t>(std::max(1, trials));
  const ObjectTable& o = board.world().Objects;
  std::vector<int> open;
  for (int top : board.top_fields()) {
    if (StonesThatFit(o, top) > 0) open.push_back(top);
  }
  if (open.size() <= at_most) return open;
  std::vector<int> roomiest = open;
  std::stable_sort(roomiest.begin(), roomiest.end(),
                   [&](int a, int b) { return StonesThatFit(o, a) > StonesThatFit(o, b); });
  roomiest.resize(at_most);
  std::erase_if(open, [&](int top) {
    return std::find(roomiest.begin(), roomiest.end(), top) == roomiest.end();
  });
  return open;
}

// Fewer rows where each row has many top fields to try, one row at the least.
void KeepRowsWithin(std::vector<int>& rows, size_t rows_at_most, size_t tops, int trials) {
  const size_t fit =
      std::max<size_t>(1, tops == 0 ? rows_at_most : static_cast<size_t>(trials) / tops);
  if (rows.size() > std::min(rows_at_most, fit)) rows.resize(std::min(rows_at_most, fit));
}

bool AnyStoneCanSlide(const World& g, const std::vector<int>& fields) {
  const ObjectTable& o = g.Objects;
  for (int f : fields) {
    const int below = o.Neighbours[f][kBelow];
    if (o.HeldStone[f] > 0 && below > 0 && o.HeldStone[below] == 0) return true;
  }
  return false;
}

}  // namespace

LookaheadStrategy::LookaheadStrategy(const SearchLimits& limits)
    : limits_(limits),
      base_(std::make_unique<TrialBoard>()),
      first_(std::make_unique<TrialBoard>()),
      second_(std::make_unique<TrialBoard>()) {}

SearchWork LookaheadStrategy::MostWork(const SearchLimits& limits) {
  const int first = std::max(1, limits.first_trials);
  const int follow_up = std::max(1, limits.follow_up_trials);
  return {first + kBeam + kBeam * follow_up, limits.settle_frames + limits.frame_budget};
}

int LookaheadStrategy::RowToTake(const World& g) {
  const bool planned = !plan_.taken && plan_.row > 0 && g.Storage[plan_.row][1] == plan_.stone;
  if (planned) return plan_.row;
  work_ = {};
  // Waiting for a row to fill: nothing to try.
  plan_ = AnyRowFull(g) ? Search(g, false) : Plan{};
  return plan_.row;
}

int LookaheadStrategy::FieldToDropOn(const World& g) {
  if (!plan_.taken && g.Carried[1] == plan_.stone) plan_.taken = true;
  if (plan_.taken && g.Carried[1] == plan_.stone && plan_.top > 0) {
    // The planned column may still be settling; the rules try the drop again every frame.
    if (StonesThatFit(g.Objects, plan_.top) > 0) return plan_.top;
    if (AnyStoneCanSlide(g, base_->fields())) return plan_.top;
  }
  work_ = {};
  plan_ = Search(g, true);
  plan_.taken = true;
  return plan_.top;
}

void LookaheadStrategy::Try(const TrialBoard& from, TrialBoard& to, int row, int top, int& frames) {
  to.CopyFrom(from);
  if (row > 0) to.Take(row);
  to.Drop(top);
  const int run = to.Settle(std::min(limits_.settle_frames, frames));
  frames -= run;
  work_.frames += run;
  ++work_.trials;
}

LookaheadStrategy::Plan LookaheadStrategy::Search(const World& g, bool carried) {
  base_->Reset(g);
  work_.frames += base_->Settle(limits_.settle_frames);
  const World& still = base_->world();
  const int points = g.Points;
  struct Tried {
    int row, top;
    double value;
  };
  std::vector<Tried> tried;
  const std::vector<int> tops = OpenTops(*base_, limits_.first_trials);
  std::vector<int> rows = carried ? std::vector<int>{0} : DistinctFullRows(still, 0);
  KeepRowsWithin(rows, kFirstRows, tops.size(), limits_.first_trials);
  int frames = limits_.frame_budget / 2;
  for (int row : rows) {
    for (int top : tops) {
      if (frames <= 0) break;
      Try(*base_, *first_, row, top, frames);
      tried.push_back({row, top, BoardValue(*first_, points)});
    }
  }
  frames += limits_.frame_budget - limits_.frame_budget / 2;
  Plan plan;
  if (tried.empty()) {
    // Nowhere to drop: take the leftmost row anyway, so the storage has one more empty row.
    if (!carried && !rows.empty()) plan.row = *std::min_element(rows.begin(), rows.end());
  } else {
    const int beam = std::min<int>(kBeam, static_cast<int>(tried.size()));
    std::partial_sort(tried.begin(), tried.begin() + beam, tried.end(),
                      [](const Tried& a, const Tried& b) { return a.value > b.value; });
    double best = 0;
    for (int k = 0; k < beam; ++k) {
      Try(*base_, *first_, tried[k].row, tried[k].top, frames);
      const double value = FollowUp(points, tried[k].row, frames);
      if (k == 0 || value > best) {
        best = value;
        plan.row = tried[k].row;
        plan.top = tried[k].top;
      }
    }
  }
  plan.stone = carried ? g.Carried[1] : (plan.row > 0 ? g.Storage[plan.row][1] : 0);
  return plan;
}

double LookaheadStrategy::FollowUp(int points_before, int taken_row, int& frames) {
  const World& after = first_->world();
  std::vector<int> rows = DistinctFullRows(after, taken_row);
  double best = BoardValue(*first_, points_before);
  if (rows.empty()) return best;
  const std::vector<int> tops = OpenTops(*first_, limits_.follow_up_trials);
  KeepRowsWithin(rows, kFollowUpRows, tops.size(), limits_.follow_up_trials);
  bool any = false;
  for (int row : rows) {
    for (int top : tops) {
      if (frames <= 0) return best;
      Try(*first_, *second_, row, top, frames);
      const double value = BoardValue(*second_, points_before);
      if (!any || value > best) best = value;
      any = true;
    }
  }
  return best;
}

}  // namespace mx
