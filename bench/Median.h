#pragma once

// The median of a benchmark's rounds: the upper of the two middle values for an even count, 0 for
// none.

#include <algorithm>
#include <vector>

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}
