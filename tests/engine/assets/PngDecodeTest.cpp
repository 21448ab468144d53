/*
 * Checks that PngDecode accepts PNG data only, within a size limit, and that the asset loader and
 * Texture::fromFile keep to the same rule. The inputs are made in memory: real PNG and BMP images
 * written by SDL, a hand-built Targa header, and PNG bytes that are cut short or patched. The
 * first two tests give these bytes straight to the decoder. The last writes them to a temporary
 * folder and loads them through an AssetManager queue.
 */
#include "../SoftwareTarget.h"

#include "engine/assets/AssetManager.h"
#include "engine/assets/PngDecode.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {
std::vector<std::uint8_t> encode(int w, int h, bool png) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    // The memory stream cannot grow, so there is room for the raw pixels plus 4096 bytes for
    // headers and other overhead.
    std::vector<std::uint8_t> buf(std::size_t(w) * h * 4 + 4096);
    SDL_RWops* rw = SDL_RWFromMem(buf.data(), int(buf.size()));
    if (png) IMG_SavePNG_RW(s, rw, 0);
    else SDL_SaveBMP_RW(s, rw, 0);
    // The write position is the encoded length, and it has to be read before the stream is closed.
    buf.resize(std::size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return buf;
}

void putBigEndian(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    // Highest byte first, as PNG stores its numbers: 100000 becomes 00 01 86 A0.
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (24 - 8 * i));
}

// A few hundred bytes of another format whose header declares a huge picture.
std::vector<std::uint8_t> hugeTarga() {
    std::vector<std::uint8_t> b(300, 0);
    b[2] = 2;                     // true colour, uncompressed
    b[12] = b[13] = 0xFF;         // width 65535
    b[14] = b[15] = 0xFF;         // height 65535
    b[16] = 32;                   // bits per pixel
    return b;
}
} // namespace

TEST(PngDecode, DecodesPngAndRefusesEverythingElse) {
    auto png = encode(6, 3, true);
    std::string err;
    SurfacePtr s = PngDecode::decode(png, PngDecode::kMaxSide, &err);
    ASSERT_TRUE(s) << err;
    EXPECT_EQ(s->w, 6);
    EXPECT_EQ(s->h, 3);
    PngDecode::Header h;
    ASSERT_TRUE(PngDecode::readHeader(png, h));
    EXPECT_EQ(h.width, 6);

    auto truncated = png;
    truncated.resize(png.size() / 2);
    auto signatureOnly = png;
    // The PNG signature is 8 bytes long, so what remains looks like a PNG but has no header to
    // read.
    signatureOnly.resize(8);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"signature only", signatureOnly},
        {"truncated", truncated},
        {"another format", encode(4, 4, false)},
        {"huge picture of another format", hugeTarga()},
    };
    for (auto& c : cases) {
        std::string e;
        EXPECT_FALSE(PngDecode::decode(c.bytes, PngDecode::kMaxSide, &e)) << c.what;
        // A refusal must also give a reason, whatever was wrong with the bytes.
        EXPECT_FALSE(e.empty()) << c.what;
    }
}

TEST(PngDecode, RefusesAHeaderLargerThanATextureBeforeDecoding) {
    // A valid small PNG whose header is then made to declare a picture of 100000 x 100000 pixels.
    auto png = encode(4, 4, true);
    auto huge = png;
    // The width is at byte 16, after the 8-byte signature and the length and type of the first
    // chunk, and the height follows at 20.
    putBigEndian(huge, 16, 100000);
    putBigEndian(huge, 20, 100000);
    std::string err;
    EXPECT_FALSE(PngDecode::decode(huge, PngDecode::kMaxSide, &err));
    // The message names the declared size, which shows that the size was the reason for the
    // refusal.
    EXPECT_NE(err.find("100000 x 100000"), std::string::npos) << err;

    // The limit given by the caller (the renderer's) counts as well.
    EXPECT_FALSE(PngDecode::decode(encode(40, 8, true), 32, &err));
    // The limit itself is allowed: a side of 32 passes where 40 was refused.
    EXPECT_TRUE(PngDecode::decode(encode(32, 8, true), 32, &err)) << err;
}

TEST(PngDecode, TheAssetLoaderTakesOnlyPng) {
    SoftwareTarget target(8, 8);
    // The process id in the name keeps test runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("pngdecode-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto write = [&](const char* name, const std::vector<std::uint8_t>& b) {
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    };
    write("real.png", encode(4, 4, true));
    // The name ends in .png like the others, so only the contents can tell the loader that this is
    // not one.
    write("bitmap.png", encode(4, 4, false));
    write("targa.png", hugeTarga());

    AssetManager am(1);
    std::vector<std::string> errors;
    am.setErrorHandler([&](const std::string& e) { errors.push_back(e); });
    for (const char* n : {"real.png", "bitmap.png", "targa.png"}) am.enqueue((dir / n).string());
    am.loadQueueNow();
    EXPECT_TRUE(am.getTexture("real"));
    EXPECT_FALSE(am.getTexture("bitmap"));
    EXPECT_FALSE(am.getTexture("targa"));
    ASSERT_EQ(errors.size(), 2u);
    // Errors arrive in queue order, so the bitmap comes before the Targa.
    EXPECT_NE(errors[0].find("bitmap.png"), std::string::npos) << errors[0];
    EXPECT_FALSE(Texture::fromFile((dir / "bitmap.png").string(), 1));
    fs::remove_all(dir);
}
