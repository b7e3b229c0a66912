#pragma once

#include "platform/OrderedParallel.h"

#include <algorithm>
#include <barrier>
#include <cstddef>
#include <cstdint>
#include <vector>

// Sorts the values by their bits [fromBit, toBit) (0 <= fromBit <= toBit <= 64), least significant digit
// first, keeping the order of values that are equal in those bits; the other bits travel along. Each of up to
// `threads` threads counts and moves its own slice of the values, so the order among equals is kept on any
// number of threads. A pass whose digit is the same in every value moves nothing.
inline void stableRadixSortBits(std::vector<std::uint64_t> &values, int fromBit, int toBit, int threads)
{
    const int bits = toBit - fromBit;
    const std::size_t n = values.size();
    if (bits <= 0 || n < 2)
        return;
    constexpr int widestDigit = 11;
    constexpr std::size_t fewestPerThread = 1 << 14;
    const int passes = (bits + widestDigit - 1) / widestDigit;
    const int width = (bits + passes - 1) / passes;
    const std::size_t buckets = std::size_t(1) << width;
    threads = int(std::clamp<std::size_t>(n / fewestPerThread, 1, std::size_t(std::max(threads, 1))));

    std::vector<std::uint64_t> buffer(n);
    std::vector<std::size_t> starts(std::size_t(threads) * buckets);
    bool movePass = true;
    int passesMoved = 0;
    std::barrier sync(threads);
    runParts(threads, [&](int t) {
        const std::size_t from = n * std::size_t(t) / std::size_t(threads);
        const std::size_t to = n * std::size_t(t + 1) / std::size_t(threads);
        std::size_t *start = starts.data() + std::size_t(t) * buckets;
        std::uint64_t *source = values.data();
        std::uint64_t *target = buffer.data();
        for (int shift = fromBit; shift < toBit; shift += width) {
            const std::uint64_t mask = (std::uint64_t(1) << std::min(width, toBit - shift)) - 1;
            std::fill(start, start + buckets, 0);
            for (std::size_t i = from; i < to; ++i)
                ++start[(source[i] >> shift) & mask];
            sync.arrive_and_wait();
            if (t == 0) {
                // Each digit's values go in thread order, each thread's in its own order.
                std::size_t sum = 0;
                std::size_t largest = 0;
                for (std::size_t d = 0; d < buckets; ++d) {
                    const std::size_t before = sum;
                    for (int u = 0; u < threads; ++u) {
                        std::size_t &slot = starts[std::size_t(u) * buckets + d];
                        const std::size_t count = slot;
                        slot = sum;
                        sum += count;
                    }
                    largest = std::max(largest, sum - before);
                }
                movePass = largest < n;
                passesMoved += movePass ? 1 : 0;
            }
            sync.arrive_and_wait();
            if (!movePass)
                continue;
            for (std::size_t i = from; i < to; ++i)
                target[start[(source[i] >> shift) & mask]++] = source[i];
            sync.arrive_and_wait();
            std::swap(source, target);
        }
    });
    if (passesMoved % 2 != 0)
        values.swap(buffer);
}
