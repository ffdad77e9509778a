/*
 * Turns a font into one canvas of equal cells with FreeType, then measures and draws text from
 * that canvas alone. RenderFontSheet opens the font, renders the characters it has, sizes the cell
 * to fit the largest, and stores each glyph's w, k and index beside the pixels. TextWidth and
 * DrawText look characters up in that table and never touch FreeType. DrawText finds a cell from
 * the glyph's index and the column count, so its arithmetic must stay equal to the placing in
 * RenderFontSheet.
 */
#include "font_sheet.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace contentgen {

namespace {

// Keeps neighbouring cells from bleeding into each other under filtering.
constexpr int kPad = 1;

struct Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle)) throw std::runtime_error("cannot start FreeType");
    }
    ~Library() { FT_Done_FreeType(handle); }
};

struct Face {
    FT_Face handle = nullptr;
    Face(const Library& lib, const std::string& file, int pixel_size) {
        if (!std::filesystem::is_regular_file(file))
            throw std::runtime_error("font file not found: " + file +
                                     " (install the Debian package fonts-dejavu-core or set CONTENTGEN_FONT_DIR)");
        if (FT_New_Face(lib.handle, file.c_str(), 0, &handle)) throw std::runtime_error("cannot read font " + file);
        // A width of 0 tells FreeType to use the same size as the height.
        if (FT_Set_Pixel_Sizes(handle, 0, FT_UInt(pixel_size))) throw std::runtime_error("cannot size font " + file);
    }
    ~Face() { FT_Done_Face(handle); }
};

// One rendered glyph, before it is placed on the sheet.
struct Glyph {
    char32_t code = 0;
    int left = 0, top = 0;  // bitmap offset from the pen on the baseline
    int width = 0, rows = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;
};

// Copies the bitmap out because FreeType reuses the face's single glyph slot, so the next load
// overwrites it.
Glyph Render(const Face& face, char32_t code) {
    if (FT_Load_Char(face.handle, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL))
        throw std::runtime_error("cannot render glyph " + std::to_string(uint32_t(code)));
    const FT_GlyphSlot slot = face.handle->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    Glyph g;
    g.code = code;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(bm.width);
    g.rows = int(bm.rows);
    // The advance is in 64ths of a pixel; adding 32 first rounds to nearest, so 600 (9.375 pixels)
    // becomes 632 >> 6 = 9.
    g.advance = int((slot->advance.x + 32) >> 6);
    g.coverage.resize(size_t(g.width) * size_t(g.rows));
    // Rows in FreeType's bitmap are pitch bytes apart, which can be more than the width; coverage
    // is packed with no gap.
    for (int y = 0; y < g.rows; ++y)
        for (int x = 0; x < g.width; ++x) g.coverage[size_t(y * g.width + x)] = bm.buffer[y * bm.pitch + x];
    return g;
}

// Moves the pen position right for glyphs that reach left of it, so ink never starts before the
// padding: left = -2 gives origin 3 and ink at 1.
int OriginInCell(const Glyph& g) { return kPad + std::max(0, -g.left); }

}  // namespace

FontSheet RenderFontSheet(const FontSheetRequest& request) {
    // Must be declared before the face: locals die in reverse order, and the face has to be
    // released while the library still exists.
    Library lib;
    Face face(lib, request.font_file, request.pixel_size);
    const FT_Size_Metrics& m = face.handle->size->metrics;
    // Both are rounded up to whole pixels so the line box is not too small; the descender is
    // negative below the baseline, hence the sign change.
    const int ascent = int((m.ascender + 63) >> 6);
    const int descent = int((-m.descender + 63) >> 6);

    std::vector<Glyph> glyphs;
    for (char32_t code : request.code_points)
        if (FT_Get_Char_Index(face.handle, code) != 0) glyphs.push_back(Render(face, code));

    FontSheet sheet;
    sheet.fh = ascent + descent + 2 * kPad;
    sheet.fw = 1;
    for (const Glyph& g : glyphs) sheet.fw = std::max(sheet.fw, OriginInCell(g) + g.left + g.width + kPad);

    const int count = int(glyphs.size()) + 1;
    const int columns = std::max(1, request.sheet_width / sheet.fw);
    // Division rounded up, so a part-filled last row still gets its space: 200 glyphs in 18
    // columns need 12 rows.
    const int rows = (count + columns - 1) / columns;
    sheet.canvas = Canvas(request.sheet_width, rows * sheet.fh, Rgba(255, 255, 255, 0));

    // Glyph 0 is the blank one that unmapped characters use: a space wide.
    sheet.w.push_back(Render(face, U' ').advance);
    sheet.k.push_back(0);
    for (int i = 1; i < count; ++i) {
        const Glyph& g = glyphs[size_t(i - 1)];
        const int origin = OriginInCell(g);
        sheet.k.push_back(origin);
        // The origin is added here because drawing subtracts k again, which leaves exactly the
        // advance as the pen's step.
        sheet.w.push_back(g.advance + origin);
        sheet.char_map.emplace_back(g.code, i);
        const int cell_x = (i % columns) * sheet.fw, cell_y = (i / columns) * sheet.fh;
        const int baseline = kPad + ascent;
        for (int y = 0; y < g.rows; ++y) {
            const int cy = baseline - g.top + y;
            if (cy < 0 || cy >= sheet.fh) continue;  // ink beyond the line box is clipped
            for (int x = 0; x < g.width; ++x)
                sheet.canvas.Set(cell_x + origin + g.left + x, cell_y + cy,
                                 Rgba(255, 255, 255, g.coverage[size_t(y * g.width + x)]));
        }
    }
    return sheet;
}

namespace {
// Characters without an entry get 0, the blank glyph, so they take a space's width instead of
// failing.
int GlyphOf(const FontSheet& sheet, char32_t code) {
    for (const auto& [c, glyph] : sheet.char_map)
        if (c == code) return glyph;
    return 0;
}
}  // namespace

// Each byte counts as one code point, so text can reach only codes 0 to 255.
int TextWidth(const FontSheet& sheet, const std::string& text) {
    int width = 0;
    for (unsigned char ch : text) {
        const int g = GlyphOf(sheet, ch);
        width += sheet.w[size_t(g)] - sheet.k[size_t(g)];
    }
    return width;
}

void DrawText(Canvas& canvas, const FontSheet& sheet, const std::string& text, int x, int y, Argb colour) {
    const int columns = std::max(1, sheet.canvas.Width() / sheet.fw);
    int pen = x;
    for (unsigned char ch : text) {
        const int g = GlyphOf(sheet, ch);
        const int cell_x = (g % columns) * sheet.fw, cell_y = (g / columns) * sheet.fh;
        // Puts the glyph's origin, k pixels into the cell, exactly on the pen.
        const int left = pen - sheet.k[size_t(g)];
        for (int cy = 0; cy < sheet.fh; ++cy)
            for (int cx = 0; cx < sheet.fw; ++cx) {
                const int coverage = Alpha(sheet.canvas.At(cell_x + cx, cell_y + cy));
                const int px = left + cx, py = y + cy;
                if (coverage > 0 && px >= 0 && py >= 0 && px < canvas.Width() && py < canvas.Height())
                    canvas.Blend(px, py, colour, coverage / 255.0);
            }
        pen += sheet.w[size_t(g)] - sheet.k[size_t(g)];
    }
}

std::vector<char32_t> StandardCodePoints() {
    std::vector<char32_t> cps;
    for (char32_t c = 32; c <= 126; ++c) cps.push_back(c);
    for (char32_t c = 160; c <= 255; ++c) cps.push_back(c);
    // Dashes, quotes, bullet, ellipsis, euro, trade mark, arrows, star, heart.
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2122, 0x2190, 0x2191,
                       0x2192, 0x2193, 0x2605, 0x2665})
        cps.push_back(c);
    return cps;
}

}  // namespace contentgen
