// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& generator() {
    static std::mt19937 g(5489u);
    return g;
}
} // namespace

void Randomize() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void RandSeed(std::uint32_t seed) {
    generator().seed(seed);
}

int Random(int k) {
    if (k <= 0)
        return 0;
    std::uniform_int_distribution<int> d(0, k - 1);
    return d(generator());
}
