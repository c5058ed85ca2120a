#pragma once
// Writes 8-bit RGBA images as PNG files for screenshots. The pixel data is
// stored uncompressed inside the deflate stream, so no compression library is
// needed; a 1080 × 1920 shot is about 8 MB.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// `rgba` holds width × height × 4 bytes, rows top to bottom. Returns the PNG
// file bytes, or nothing when the sizes do not match or are zero.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);
// Encodes and writes to `path`; false (and nothing written) on bad input or an I/O error.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

// Checksums PNG and zlib streams use, exposed for tests.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler = 1);

} // namespace Engine
