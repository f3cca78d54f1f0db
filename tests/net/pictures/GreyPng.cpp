/*
 * Builds a complete PNG in memory: the signature, a header chunk, one data chunk and an empty end
 * chunk. The pixel data is deflated from a single row used again for each line, so the raw picture
 * is never held in memory. Width and height go into the header unchecked, which lets a test
 * declare a size of zero.
 */
#include "net/pictures/GreyPng.h"

#include <stdexcept>
#include <vector>

#include <zlib.h>

namespace PictureTesting {
namespace {

// Most significant byte first, as PNG wants it: 300 becomes 00 00 01 2c.
void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xff));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The length written above counts the data alone, while the checksum covers the type and the
    // data.
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutBigEndian(out, static_cast<std::uint32_t>(
                          crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// Rows of a filter byte (0, none) and `width` grey bytes, deflated row by row.
std::string Deflated(std::uint32_t width, std::uint32_t height) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit");
    std::vector<Bytef> row(width + 1, 0x80);
    row[0] = 0;
    std::string out;
    std::vector<Bytef> buffer(64 * 1024);
    for (std::uint32_t y = 0; y < height; ++y) {
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row finishes the stream. With a height of 0 the loop never runs and the
        // data is empty.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer may mean more output is pending, so deflate is called again.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (flush == Z_FINISH && stream.avail_in > 0));
    }
    deflateEnd(&stream);
    return out;
}

} // namespace

std::string GreyPng(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    header += std::string("\x08\x00\x00\x00\x00", 5); // 8-bit grey, deflate, no filter method, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Deflated(width, height));
    PutChunk(png, "IEND", "");
    return png;
}

} // namespace PictureTesting
