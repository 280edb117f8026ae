#include "database/object_set.h"

#include <gtest/gtest.h>

namespace plove {
namespace {

// The lowest member above after, found by asking every number in turn.
int ScanAfter(const ObjectSet& set, int after) {
  for (int n = after + 1; n <= ObjectSet::kLast; ++n) {
    if (set.Has(n)) return n;
  }
  return 0;
}

// Members on both sides of each 64-number boundary, and at the two ends:
// the step from every starting point gives what a scan gives.
TEST(ObjectSetTest, NextAfterMatchesAScanFromEveryStart) {
  for (const auto& members : {std::initializer_list<int>{},
                              {200, 263, 264, 327, 328, 391, 392, 399},
                              {399},
                              {200},
                              {250, 340}}) {
    ObjectSet set;
    for (int n : members) set.Add(n);
    for (int after = -5; after <= 405; ++after)
      ASSERT_EQ(set.NextAfter(after), ScanAfter(set, after)) << "after " << after;
  }
}

}  // namespace
}  // namespace plove
