// Bitmap font sheets rendered with FreeType in the engine's layout: uniform
// cells left to right, rows wrapping at the sheet width, glyph 0 blank.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "canvas.h"

namespace contentgen {

struct FontSheetRequest {
    std::string font_file;
    int pixel_size = 24;
    int sheet_width = 512;
    std::vector<char32_t> code_points;  // those the font lacks are skipped
};

struct FontSheet {
    Canvas canvas;  // white glyphs, alpha from coverage
    int fw = 0;     // cell width
    int fh = 0;     // cell height, also the line height
    int dh = 0;     // extra space between lines
    // Per glyph: cell left edge is drawn k pixels left of the pen, then the
    // pen moves by w - k (the advance).
    std::vector<int> w, k;
    std::vector<std::pair<char32_t, int>> char_map;  // code point, glyph
    int GlyphCount() const { return int(w.size()); }
};

// Throws std::runtime_error when the font file is missing or unreadable.
FontSheet RenderFontSheet(const FontSheetRequest& request);

// Draws one line of text in the sheet's glyphs, tinted, with its top-left corner at (x, y).
void DrawText(Canvas& canvas, const FontSheet& sheet, const std::string& text, int x, int y, Argb colour);
// The width DrawText gives the line.
int TextWidth(const FontSheet& sheet, const std::string& text);

// ASCII 32..126, Latin-1 160..255 and a few typographic symbols.
std::vector<char32_t> StandardCodePoints();

}  // namespace contentgen
