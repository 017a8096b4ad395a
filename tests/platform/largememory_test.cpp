// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallyfox developers

#include "platform/largememory.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace tallyfox {
namespace {

// An array that grows from small memory into large memory, is copied and shrinks back keeps its values
// at every step, and large memory comes zeroed however much is asked for.
TEST(LargeMemory, ArraysKeepTheirValuesAcrossTheThreshold)
{
    constexpr size_t kLargeCount = 3 * kLargeMemoryFrom / sizeof(std::uint32_t) + 7;
    LargeVector<std::uint32_t> numbers;
    for (std::uint32_t i = 0; i < kLargeCount; ++i)
        numbers.push_back(i * 2654435761U);
    LargeVector<std::uint32_t> copy = numbers;
    numbers.resize(10);
    numbers.shrink_to_fit();
    for (std::uint32_t i = 0; i < kLargeCount; ++i)
        ASSERT_EQ(copy[i], i * 2654435761U) << i;
    for (std::uint32_t i = 0; i < 10; ++i)
        EXPECT_EQ(numbers[i], i * 2654435761U);

    for (const size_t bytes : {size_t(1), kLargeMemoryFrom, 5 * kLargeMemoryFrom + 3}) {
        auto* memory = static_cast<unsigned char*>(takeLargeMemory(bytes));
        EXPECT_TRUE(std::all_of(memory, memory + bytes, [](unsigned char c) { return c == 0; })) << bytes;
        std::fill(memory, memory + bytes, 0xA5);
        giveBackLargeMemory(memory, bytes);
    }
}

// Pages moved into other large memory keep their bytes there and leave the rest of it as it was; where
// large memory is malloc's (the sanitizers' builds), nothing moves and nothing changes.
TEST(LargeMemory, MovedPagesKeepTheirBytes)
{
    constexpr size_t kRoom = 4 * kLargeMemoryAlignment;
    constexpr size_t kMoved = kLargeMemoryAlignment + 12345;
    auto* room = static_cast<unsigned char*>(takeLargeMemory(kRoom));
    auto* moving = static_cast<unsigned char*>(takeLargeMemory(3 * kLargeMemoryAlignment));
    std::fill(room, room + kLargeMemoryAlignment, 0x11);
    for (size_t i = 0; i < kMoved; ++i)
        moving[i] = static_cast<unsigned char>(i * 7);
    const size_t before = largeMemoryInUse();

    unsigned char* const landing = room + kLargeMemoryAlignment;
    EXPECT_FALSE(moveLargeMemory(moving, 3 * kLargeMemoryAlignment, kMoved, landing + 4096));
    if (moveLargeMemory(moving, 3 * kLargeMemoryAlignment, kMoved, landing)) {
        EXPECT_EQ(largeMemoryInUse(), before - 3 * kLargeMemoryAlignment);
        for (size_t i = 0; i < kMoved; ++i)
            ASSERT_EQ(landing[i], static_cast<unsigned char>(i * 7)) << i;
    } else {
        EXPECT_EQ(largeMemoryInUse(), 0U);
        EXPECT_EQ(moving[kMoved - 1], static_cast<unsigned char>((kMoved - 1) * 7));
        giveBackLargeMemory(moving, 3 * kLargeMemoryAlignment);
    }
    EXPECT_TRUE(std::all_of(room, room + kLargeMemoryAlignment, [](unsigned char c) { return c == 0x11; }));
    std::fill(room, room + kRoom, 0x22);
    giveBackLargeMemory(room, kRoom);
}

} // namespace
} // namespace tallyfox
