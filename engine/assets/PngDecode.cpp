/*
 * Decodes PNG data in steps that each refuse bad input before the next one costs more. decodeFile
 * bounds the file size and reads the bytes, decode checks the size declared in the header against
 * the limit, and only then does SDL_image unpack the pixels. A failure gives a null surface and,
 * if the caller passed a string, a message.
 */
#include "engine/assets/PngDecode.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The casts come before the shifts because a byte promotes to int, where a high byte moved by 24
// bits would not fit. Bytes 0, 0, 1, 0 give 256.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void fail(std::string* error, const std::string& message) {
    if (error) *error = message;
}
} // namespace

bool PngDecode::readHeader(std::span<const std::uint8_t> bytes, Header& out) {
    // Signature, then the first chunk, which must be IHDR of 13 bytes: width, height, ...
    if (bytes.size() < 8 + 8 + 13) return false;
    if (std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) return false;
    // Offsets from the start: chunk length at 8, type at 12, width at 16, height at 20. The size
    // test above covers all these reads, and `out` is written only once every check has passed.
    if (bigEndian32(bytes.data() + 8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
    std::uint32_t w = bigEndian32(bytes.data() + 16), h = bigEndian32(bytes.data() + 20);
    // PNG limits both to 2^31 - 1; anything above does not fit an int and is not a PNG.
    if (w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
    out.width = int(w);
    out.height = int(h);
    return true;
}

SurfacePtr PngDecode::decode(std::span<const std::uint8_t> bytes, int maxSide, std::string* error) {
    Header header;
    if (!readHeader(bytes, header)) {
        fail(error, "not a PNG picture");
        return nullptr;
    }
    if (header.width <= 0 || header.height <= 0) {
        fail(error, "the picture has no pixels");
        return nullptr;
    }
    // A limit of zero or less means no limit was given; larger ones are cut to kMaxSide.
    if (maxSide <= 0 || maxSide > kMaxSide) maxSide = kMaxSide;
    if (header.width > maxSide || header.height > maxSide) {
        fail(error, "the picture is " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                        " pixels, more than the largest texture (" + std::to_string(maxSide) + ")");
        return nullptr;
    }
    // SDL reads straight from the caller's bytes without copying them, so they must stay in place
    // until the close below.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        fail(error, SDL_GetError());
        return nullptr;
    }
    // This loader leaves the stream open, so it is closed here whether or not decoding worked.
    SurfacePtr surface(IMG_LoadPNG_RW(rw));
    SDL_RWclose(rw);
    if (!surface) {
        fail(error, std::string("broken PNG: ") + IMG_GetError());
        return nullptr;
    }
    // The decoder read the same header; a mismatch would mean it did not decode what was checked.
    if (surface->w != header.width || surface->h != header.height) {
        fail(error, "broken PNG: decoded size differs from the header");
        return nullptr;
    }
    return surface;
}

SurfacePtr PngDecode::decodeFile(const std::string& path, int maxSide, std::string* error) {
    // Opened at the end so that tellg gives the file's size before any memory is set aside for it.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        fail(error, "cannot read picture " + path);
        return nullptr;
    }
    std::streamoff size = in.tellg();
    if (size < 0 || std::uint64_t(size) > kMaxFileBytes) {
        fail(error, "cannot read picture " + path + ": the file is too large");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    // An empty file skips the read and is then refused by decode as not being a PNG.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        fail(error, "cannot read picture " + path);
        return nullptr;
    }
    std::string why;
    SurfacePtr surface = decode(bytes, maxSide, &why);
    if (!surface) fail(error, "cannot read picture " + path + ": " + why);
    return surface;
}

} // namespace engine
