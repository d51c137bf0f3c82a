// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one random generator.
#include <cstdint>
#include <utility>
#include <vector>

// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value (tests, repeatable games).
void RandSeed(std::uint32_t seed);
// An integer 0 .. k - 1, uniformly; 0 when k <= 0.
int Random(int k);

// The move-to-end shuffle the activities use: with m running from n down to
// 3, take entry k = 1 + Random(m - 1) (1-based), close the gap and put the
// entry at position m. Makes n - 2 draws and starts from the current order.
template <typename T> void MoveToEndShuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int m = n; m >= 3; --m) {
        const int k = 1 + Random(m - 1);
        T taken = list[k - 1];
        for (int i = k; i < m; ++i)
            list[i - 1] = list[i];
        list[m - 1] = taken;
    }
}

// A uniform shuffle (Fisher-Yates): every order of the list is equally likely.
template <typename T> void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[Random(i + 1)]);
}
