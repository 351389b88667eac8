/*
 * Checks a growing byte buffer, mostly against a std::string built in step with it. The sizes
 * given to the constructor are small, so that short inputs already cross block ends. The last test
 * makes large allocations fail and then repeats the call, to see that nothing was lost.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "core/qjstringbuffer.h"
#include "core/refusingallocator.h"

TEST(QJStringBuffer, StartsEmpty)
{
    QJStringBuffer buf(20, 10);
    EXPECT_EQ(buf.GetLength(), 0u);
    EXPECT_EQ(buf.ToString(), "");
}

TEST(QJStringBuffer, KeepsEveryByteInOrderAcrossBlocks)
{
    // 19, 20 and 21 lie around the first constructor size, 30 is the sum of both, and 1000 needs
    // many steps of growth.
    for (unsigned n : {19u, 20u, 21u, 30u, 35u, 1000u}) {
        SCOPED_TRACE(n);
        QJStringBuffer buf(20, 10);
        std::string want;
        for (unsigned i = 0; i < n; ++i) {
            // Values run from 0 to 250, so zero bytes and bytes above 127 are among them.
            const char c = static_cast<char>(i % 251);
            want += c;
            if (i % 3 == 0)
                buf << c;
            else
                buf << std::string(1, c);
        }
        EXPECT_EQ(buf.GetLength(), n);
        EXPECT_EQ(buf.ToString(), want);
    }
}

TEST(QJStringBuffer, WritesLongPiecesAndNulBytes)
{
    QJStringBuffer buf(20, 10);
    const std::string piece("ab\0cd", 5);
    std::string want;
    for (int i = 0; i < 9; ++i) {
        buf << piece;
        want += piece;
    }
    const std::string big(73, 'x');
    buf.Append(big);
    want += big;
    EXPECT_EQ(buf.GetLength(), want.size());
    EXPECT_EQ(buf.ToString(), want);
}

TEST(QJStringBuffer, KeepsPiecesOfEveryLength)
{
    QJStringBuffer buf(64, 16);
    std::string want;
    // Lengths 0 to 40 add up to 820 bytes, so pieces start at many different offsets.
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string piece;
        for (std::size_t i = 0; i < n; ++i)
            piece += static_cast<char>('a' + (n + i) % 26);
        buf << piece;
        want += piece;
    }
    EXPECT_EQ(buf.ToString(), want);
}

TEST(QJStringBuffer, ClearStartsAgain)
{
    QJStringBuffer buf(20, 10);
    buf << std::string(57, 'a');
    buf.Clear();
    EXPECT_EQ(buf.GetLength(), 0u);
    buf << "xyz" << 'w';
    EXPECT_EQ(buf.ToString(), "xyzw");
}

TEST(QJStringBuffer, ToStringRaisesWhenMemoryRunsOut)
{
    QJStringBuffer buf(1u << 16, 1u << 16);
    buf << std::string(3u << 16, 'x');
    {
        // The limit is 131072 bytes, while the joined text needs 196608 in one string.
        zq::test::RefuseLargeAllocations refuse(1u << 17);
        EXPECT_THROW(buf.ToString(), std::bad_alloc);
    }
    EXPECT_EQ(buf.ToString().size(), 3u << 16);
}
