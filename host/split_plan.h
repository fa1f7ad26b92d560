// How work folders are dealt out to the parts of a split run.
#ifndef TESSALINE_HOST_SPLIT_PLAN_H_
#define TESSALINE_HOST_SPLIT_PLAN_H_

#include <vector>

namespace tessaline {
namespace host {

// The part (0 to parts - 1) of each item of `weights`: the heaviest items first, each to the part
// with the least weight so far (the fewest items on a tie, then the lowest number), which keeps
// the heaviest part within the weight of one item of the ideal share.
// REQUIRES: parts >= 1.
std::vector<int> planParts(const std::vector<long long>& weights, int parts);

}  // namespace host
}  // namespace tessaline

#endif  // TESSALINE_HOST_SPLIT_PLAN_H_
