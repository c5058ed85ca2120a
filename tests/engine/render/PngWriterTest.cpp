/*
 * Encodes small RGBA pictures and takes the PNG bytes apart again with a decoder written here, so
 * the encoder is held to the format and not to itself. DecodeStored walks the file from signature
 * to IEND, joins the IDAT data and unpacks it into scanlines, which the round-trip test compares
 * with the pixels it made. The decoder checks sums with the engine's own Crc32 and Adler32, so a
 * separate test pins those two to known values.
 */
#include "engine/render/PngWriter.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using Engine::EncodePng;

// High byte first: 0, 0, 1, 44 gives 1 × 256 + 44 = 300. Each byte is widened before its shift,
// because a plain int would take a byte of 128 or more into its sign bit at << 24.
std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

// Walks the chunks, checks every CRC and undoes the stored deflate blocks;
// returns the filtered scanlines.
std::vector<std::uint8_t> DecodeStored(const std::vector<std::uint8_t>& png, std::uint32_t& w,
                                       std::uint32_t& h) {
    // These checks are EXPECT because ASSERT cannot return from a function that yields a value;
    // after a failure the walk goes on.
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    std::vector<std::uint8_t> z;
    std::size_t at = 8;
    std::string last;
    // A chunk costs 12 bytes besides its data: length, type and CRC, four each.
    while (at + 12 <= png.size()) {
        const std::uint32_t len = Be32(png, at);
        const std::string type(png.begin() + static_cast<long>(at) + 4,
                               png.begin() + static_cast<long>(at) + 8);
        // The CRC covers the type and the data but not the length, hence len + 4 bytes from at +
        // 4.
        EXPECT_EQ(Be32(png, at + 8 + len), Engine::Crc32(png.data() + at + 4, len + 4)) << type;
        if (type == "IHDR") {
            w = Be32(png, at + 8);
            h = Be32(png, at + 12);
            EXPECT_EQ(png[at + 16], 8);
            EXPECT_EQ(png[at + 17], 6);
        } else if (type == "IDAT") {
            z.insert(z.end(), png.begin() + static_cast<long>(at) + 8,
                     png.begin() + static_cast<long>(at + 8 + len));
        }
        last = type;
        at += 12 + len;
    }
    EXPECT_EQ(last, "IEND");
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(((z[0] << 8) | z[1]) % 31, 0);
    std::vector<std::uint8_t> raw;
    std::size_t p = 2;
    bool final = false;
    while (!final) {
        final = z[p] & 1;
        EXPECT_EQ(z[p] >> 1, 0) << "only stored blocks";
        // Deflate puts the low byte first, unlike the PNG fields around it, and follows the length
        // with its complement.
        const std::size_t len = z[p + 1] | (z[p + 2] << 8);
        const std::size_t nlen = z[p + 3] | (z[p + 4] << 8);
        EXPECT_EQ(len ^ 0xFFFF, nlen);
        raw.insert(raw.end(), z.begin() + static_cast<long>(p) + 5,
                   z.begin() + static_cast<long>(p + 5 + len));
        p += 5 + len;
    }
    EXPECT_EQ(Be32(z, p), Engine::Adler32(raw.data(), raw.size()));
    EXPECT_EQ(p + 4, z.size());
    return raw;
}

TEST(PngWriter, ChecksumsMatchKnownValues) {
    const char* text = "123456789";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text);
    EXPECT_EQ(Engine::Crc32(bytes, 9), 0xCBF43926u);
    EXPECT_EQ(Engine::Adler32(reinterpret_cast<const std::uint8_t*>("Wikipedia"), 9), 0x11E60398u);
}

TEST(PngWriter, RoundTripsPixelsIncludingImagesLargerThanOneStoredBlock) {
    // 300 × 120 makes 1201 × 120 = 144120 scanline bytes; a stored block holds at most 65535, so
    // this needs at least three. 2 × 3 makes 27 and fits in one.
    for (auto [w, h] : {std::pair{2, 3}, std::pair{300, 120}}) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
        for (std::size_t i = 0; i < rgba.size(); ++i) {
            rgba[i] = static_cast<std::uint8_t>(i * 7 + 3);
        }
        std::uint32_t dw = 0;
        std::uint32_t dh = 0;
        const std::vector<std::uint8_t> raw = DecodeStored(EncodePng(w, h, rgba), dw, dh);
        ASSERT_EQ(dw, static_cast<std::uint32_t>(w));
        ASSERT_EQ(dh, static_cast<std::uint32_t>(h));
        ASSERT_EQ(raw.size(), static_cast<std::size_t>((w * 4 + 1) * h));
        for (int y = 0; y < h; ++y) {
            const std::size_t row = static_cast<std::size_t>(y * (w * 4 + 1));
            ASSERT_EQ(raw[row], 0);
            ASSERT_EQ(std::memcmp(&raw[row + 1], &rgba[static_cast<std::size_t>(y * w * 4)],
                                  static_cast<std::size_t>(w * 4)),
                      0);
        }
    }
}

TEST(PngWriter, RejectsMismatchedOrEmptyInputAndUnwritablePaths) {
    EXPECT_TRUE(EncodePng(0, 4, {}).empty());
    // One byte short of the 2 × 2 × 4 = 16 needed.
    EXPECT_TRUE(EncodePng(2, 2, std::vector<std::uint8_t>(15)).empty());
    EXPECT_TRUE(EncodePng(-1, 2, std::vector<std::uint8_t>(8)).empty());
    EXPECT_FALSE(Engine::WritePng("/nonexistent-dir/shot.png", 1, 1, {1, 2, 3, 4}));
    const std::string path = ::testing::TempDir() + "png_writer_test.png";
    EXPECT_TRUE(Engine::WritePng(path, 1, 1, {1, 2, 3, 4}));
    std::remove(path.c_str());
}

} // namespace
