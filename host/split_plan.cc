/*
 * Deals weighted items out greedily: indexes are sorted by falling weight, and running totals per
 * part choose where each goes. Weights 5, 3, 3, 1 over two parts end as loads 6 and 6.
 */
#include "split_plan.h"

#include <algorithm>
#include <numeric>

namespace tessaline {
namespace host {

std::vector<int> planParts(const std::vector<long long>& weights, int parts) {
  std::vector<std::size_t> order(weights.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
  std::vector<long long> load(parts, 0);
  std::vector<long long> count(parts, 0);
  std::vector<int> partOf(weights.size(), 0);
  for (std::size_t item : order) {
    int best = 0;
    for (int p = 1; p < parts; ++p) {
      // Without the count, items of weight 0 would all pile onto one part.
      if (load[p] < load[best] || (load[p] == load[best] && count[p] < count[best])) best = p;
    }
    partOf[item] = best;
    load[best] += weights[item];
    ++count[best];
  }
  return partOf;
}

}  // namespace host
}  // namespace tessaline
