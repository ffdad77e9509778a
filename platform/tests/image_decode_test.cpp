// Image decoding into 0xAARRGGBB texels, for each pixel layout a PNG or JPEG file may carry.
#include "image_decode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using platform::DecodedImage;
using platform::DecodeImage;

// Builds small two-coloured surfaces in several SDL pixel formats, encodes them to PNG or JPEG in
// memory and checks what DecodeImage makes of the bytes. Each case runs from TwoHalves through
// Encode to DecodeImage, and one texel from each half is then compared by Near. A second test
// feeds in bytes that are no image and expects a refusal.
const int kSide = 16;

// A square of the given layout: its left half red, its right half clear (without alpha, blue).
// Halves this large keep a JPEG's colours near their own.
SDL_Surface* TwoHalves(Uint32 format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, SDL_BITSPERPIXEL(format), format);
    if (!surface) return nullptr;
    // Indexed pixels hold palette positions, so the two colours go into the palette and the bytes
    // are written by hand. Rows are stepped by pitch, which may be wider than kSide.
    if (SDL_ISPIXELFORMAT_INDEXED(format)) {
        const SDL_Color colors[2] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
        SDL_SetPaletteColors(surface->format->palette, colors, 0, 2);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                static_cast<Uint8*>(surface->pixels)[y * surface->pitch + x] = x < kSide / 2 ? 0 : 1;
        return surface;
    }
    const SDL_Rect left{0, 0, kSide / 2, kSide}, right{kSide / 2, 0, kSide / 2, kSide};
    SDL_FillRect(surface, &left, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    // SDL_FillRect stores the value without blending, so the zero alpha survives; a format without
    // alpha drops it and leaves plain blue.
    SDL_FillRect(surface, &right, SDL_MapRGBA(surface->format, 0, 0, 255, 0));
    return surface;
}

// Returns an empty vector when the encoder fails. The output must fit the 64 KiB buffer, which the
// stream writes into directly and cannot grow.
std::vector<unsigned char> Encode(SDL_Surface* surface, bool jpeg) {
    std::vector<unsigned char> bytes(1 << 16);
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int failed = jpeg ? IMG_SaveJPG_RW(surface, rw, 0, 100) : IMG_SavePNG_RW(surface, rw, 0);
    // The stream position after saving is the encoded length, so it is read before the close; the
    // 0 passed to the savers keeps the stream open for this.
    bytes.resize(failed ? 0 : static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    return bytes;
}

// Compares alpha, red, green and blue separately, with the tolerance inclusive: 0xFFC80A00 against
// 0xFFFF0000 differs by 55 in red and 10 in green, so it passes at 60 and fails at 0.
bool Near(uint32_t actual, uint32_t expected, int tolerance) {
    for (int shift : {24, 16, 8, 0})
        if (std::abs(static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

TEST(ImageDecodeTest, EachLayoutDecodesToTheSameTexels) {
    const struct {
        const char* what;
        Uint32 format;
        bool jpeg;
        uint32_t right;  // a texel of the right half as decoded
        int tolerance;
    } cases[] = {
        {"png rgba", SDL_PIXELFORMAT_ABGR8888, false, 0x000000FF, 0},
        {"png argb", SDL_PIXELFORMAT_ARGB8888, false, 0x000000FF, 0},
        {"png rgb", SDL_PIXELFORMAT_RGB24, false, 0xFF0000FF, 0},
        {"png palette", SDL_PIXELFORMAT_INDEX8, false, 0xFF0000FF, 0},
        {"jpeg", SDL_PIXELFORMAT_RGB24, true, 0xFF0000FF, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* surface = TwoHalves(c.format);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        const std::vector<unsigned char> bytes = Encode(surface, c.jpeg);
        // Freed before the next assertion, since a failed ASSERT returns from the test at once.
        SDL_FreeSurface(surface);
        ASSERT_FALSE(bytes.empty()) << IMG_GetError();
        DecodedImage image;
        ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), image));
        EXPECT_EQ(image.width, kSide);
        EXPECT_EQ(image.height, kSide);
        ASSERT_EQ(image.texels.size(), static_cast<size_t>(kSide * kSide));
        // Index 131 is row 8, column 3, and the right sample, 140, is column 12 of that row: both
        // lie well away from the colour edge at column 8, where JPEG smears.
        const uint32_t left = image.texels[kSide * kSide / 2 + 3];
        const uint32_t right = image.texels[kSide * kSide / 2 + kSide - 4];
        EXPECT_TRUE(Near(left, 0xFFFF0000, c.tolerance)) << std::hex << left;
        // A clear texel's colour is the encoder's to choose: only its alpha counts.
        if (c.right >> 24 == 0)
            EXPECT_EQ(right >> 24, 0u) << std::hex << right;
        else
            EXPECT_TRUE(Near(right, c.right, c.tolerance)) << std::hex << right;
    }
}

TEST(ImageDecodeTest, BytesThatAreNoImageDecodeToNothing) {
    const unsigned char junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
    DecodedImage image;
    EXPECT_FALSE(DecodeImage(junk, sizeof(junk), image));
    EXPECT_FALSE(DecodeImage(nullptr, 0, image));
}

}  // namespace
