/*
 * Loads bitmap fonts from the Lua global FONTS, converts text between UTF-8 and wide strings, and
 * creates text effects by name. A loaded font is kept in a cache shared by LoadFont and GetFont
 * until ClearFontCache. A character code goes through the font's map to a glyph number, which then
 * selects a width, a kerning value and a sprite frame. Text effects come from a separate registry,
 * which must hold a creator before CreateTextEffect can find it.
 */
#include "vorn_fnt.h"

#include "vorn_image_node.h"
#include "vorn_log.h"
#include "vorn_lua.h"

#include <algorithm>
#include <map>

namespace vorn_engine {

// Utf8ToWide stores one code point per element; a two-byte wchar_t would cut those above 0xFFFF.
static_assert(sizeof(wchar_t) == 4, "wide text holds whole code points");

namespace {

// A local static is built on first use, so the cache exists whenever it is first asked for.
std::map<std::string, FontPtr>& FontCache() {
    static std::map<std::string, FontPtr> fonts;
    return fonts;
}

// Elements 1..count of an array into values[0..count-1]; a missing table reads as zeros.
void ReadIntArray(const StackValue& array, int count, std::vector<int>& values) {
    // Returning early leaves the zeros that the Font constructor put there. The caller must keep
    // count within the size of values.
    if (!array.IsTable()) return;
    for (int i = 0; i < count; ++i) values[i] = array.GetAt(i + 1).ToInt();
}

// The Unicode replacement character, which stands in for input that cannot be converted.
const wchar_t kReplacement = 0xFFFD;

// Continuation bytes have 10 as their top two bits, the range 0x80 to 0xBF.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// The tables get their full size at once, so even a font whose descriptor was not found answers
// lookups, with glyph 0 and zero widths.
Font::Font()
    : w_(kMaxSymbols, 0),
      k_(kMaxSymbols, 0),
      sprite_(ResourcePtr(), 0.0f, 0.0f, 1.0f, 1.0f),
      char_map_(kCodes, kUnmapped) {}

int Font::GetGlyphIndex(int code) const {
    // Codes outside the map and codes without an entry both show glyph 0.
    if (code < 0 || code >= kCodes) return 0;
    const int glyph = char_map_[code];
    return glyph == kUnmapped ? 0 : glyph;
}

int Font::GetWidth(int glyph) const { return glyph >= 0 && glyph < kMaxSymbols ? w_[glyph] : 0; }

int Font::GetKerning(int glyph) const {
    return glyph >= 0 && glyph < kMaxSymbols ? k_[glyph] : 0;
}

NodePtr Font::CreateGlyphNode(int code) {
    // The frame must be set before the node is built from the sprite, which all glyphs of this
    // font share; the next call sets it anew.
    sprite_.SetFrame(GetGlyphIndex(code));
    return std::make_shared<ImageNode>(sprite_);
}

FontPtr LoadFont(const std::string& name) {
    auto cached = FontCache().find(name);
    if (cached != FontCache().end()) return cached->second;

    auto font = std::make_shared<Font>();
    const StackValue fonts = LuaState::Instance().GetGlobal("FONTS");
    // When FONTS itself is no table it is passed on as the entry, so both cases end in the same
    // error below.
    const StackValue entry = fonts.IsTable() ? fonts.GetField(name) : fonts;
    if (!entry.IsTable()) {
        VORN_LOGF(LOG_ERROR, boost::format("font descriptor [%1%] not found") % name);
        // This empty font is not cached, so a later call looks for the descriptor again.
        return font;
    }
    font->name_ = name;
    font->num_symbols_ = entry.GetField("num_symbols").ToInt();
    font->fw_ = entry.GetField("fw").ToInt();
    font->fh_ = entry.GetField("fh").ToInt();
    font->dh_ = entry.GetField("dh").ToInt();
    if (font->num_symbols_ > Font::kMaxSymbols || font->num_symbols_ < 0) {
        VORN_LOGF(LOG_ERROR,
                  boost::format("font [%1%] have too many symbols. some symbols are truncated") % name);
        // The count now lies within 0..kMaxSymbols, which keeps ReadIntArray inside w_ and k_.
        font->num_symbols_ = Font::kMaxSymbols;
    }
    font->sprite_ = *GetSpriteByName(entry.GetField("image").ToString(), true);
    ReadIntArray(entry.GetField("w"), font->num_symbols_, font->w_);
    ReadIntArray(entry.GetField("k"), font->num_symbols_, font->k_);

    const StackValue char_map = entry.GetField("char_map");
    int bad_glyphs = 0;
    if (char_map.IsTable()) {
        for (const auto& [code, glyph] : char_map.GetNumbersByIndex()) {
            if (code < 0 || code >= Font::kCodes) continue;
            // Read as ToInt reads a number: whole towards zero, nothing for not-a-number.
            int g = glyph != glyph ? 0 : static_cast<int>(std::clamp(glyph, -1.0, double(Font::kMaxSymbols)));
            // Glyph numbers index the width tables of the text layout.
            if (g < 0 || g >= font->num_symbols_) {
                // The clamp above avoids an overflowing cast yet keeps bad numbers out of range:
                // 1e12 becomes kMaxSymbols and -5 becomes -1, and both are counted here.
                ++bad_glyphs;
                g = 0;
            }
            font->char_map_[code] = g;
        }
    }
    if (bad_glyphs > 0)
        VORN_LOGF(LOG_WARNING,
                  boost::format("font [%1%] maps %2% codes to glyphs outside 0..%3%; they show glyph 0") %
                      name % bad_glyphs % (font->num_symbols_ - 1));

    // Only a fully loaded font reaches the cache.
    FontCache().emplace(name, font);
    return font;
}

FontPtr GetFont(const std::string& name, bool load_when_missing) {
    auto cached = FontCache().find(name);
    if (cached != FontCache().end()) return cached->second;
    // With loading allowed the result is never null, though it may be an empty font; without it a
    // missing font gives null, which the caller must test for.
    if (load_when_missing) return LoadFont(name);
    VORN_LOGF(LOG_WARNING, boost::format("font [%1%] not loaded.") % name);
    return FontPtr();
}

// Fonts still held elsewhere live on through their shared pointers, but the next load builds a new
// object from FONTS.
void ClearFontCache() { FontCache().clear(); }

// Decodes one sequence per pass, for example C3 A9: the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
// Malformed input never fails the call; each bad sequence becomes one replacement character.
std::wstring Utf8ToWide(const std::string& text) {
    std::wstring out;
    // Each byte yields at most one character, so the byte count is enough room.
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out += static_cast<wchar_t>(lead);
            ++i;
            continue;
        }
        int length = 0;
        uint32_t code = 0;
        // The allowed range of the second byte rules out overlong forms and surrogates.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            // F4 90 would already give 0x110000, past the last code point.
            if (lead == 0xF4) high = 0x8F;
        }
        size_t next = i + 1;
        // A length still 0 marks a byte that cannot start a sequence, such as a lone continuation
        // byte.
        bool valid = length > 0;
        for (int n = 1; valid && n < length; ++n, ++next) {
            const unsigned char byte = next < size ? bytes[next] : 0;
            if (next >= size || !IsContinuation(byte) || (n == 1 && (byte < low || byte > high))) {
                valid = false;
                break;
            }
            code = (code << 6) | (byte & 0x3F);
        }
        out += valid ? static_cast<wchar_t>(code) : kReplacement;
        // After an error next rests on the offending byte, which is read again as a lead: E2 41
        // gives a replacement and then A. It is at least i + 1, so the loop always advances.
        i = next;
    }
    return out;
}

std::string WideToUtf8(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        uint32_t code = static_cast<uint32_t>(c);
        // Surrogates and values past the last code point have no UTF-8 form. A negative wchar_t
        // turns into a huge unsigned value and is caught here too.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // For example 0x20AC splits into 2, 0x02 and 0x2C and is written as E2 82 AC.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::unordered_map<std::string, TextEffectCreator>& TextEffectRegistry() {
    static std::unordered_map<std::string, TextEffectCreator> registry(100);
    return registry;
}

bool RegisterTextEffect(const std::string& name, TextEffectCreator creator) {
    // The first registration of a name wins; a repeated one changes nothing and returns false.
    return TextEffectRegistry().emplace(name, std::move(creator)).second;
}

// Gives null, without logging, for a value that is no table, an unknown name or an empty creator,
// so callers must test the result.
TextEffectPtr CreateTextEffect(const StackValue& table) {
    if (!table.IsTable()) return TextEffectPtr();
    auto creator = TextEffectRegistry().find(table.GetField("name").ToString());
    if (creator == TextEffectRegistry().end() || !creator->second) return TextEffectPtr();
    TextEffectPtr effect(creator->second());
    // The effect reads its settings from the same table that named it.
    if (effect) effect->LoadFields(table);
    return effect;
}

}  // namespace vorn_engine
