// Bitmap fonts from the table FONTS: a glyph sheet, a map from character codes to glyphs,
// widths and kerning. Also the UTF-8 and wide text conversions and the letter-effect
// registry of the text node.
#pragma once

#include "vorn_sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vorn_engine {

class Node;
class TextNode;
namespace Lua {
class StackValue;
}

class Font {
public:
    static constexpr int kMaxSymbols = 3000;
    // Character codes 0 to 65534 are mapped; 0xFFFF marks an unmapped one.
    static constexpr int kCodes = 65535;
    static constexpr int kUnmapped = 0xFFFF;

    Font();

    // Glyph 0 for 0xFFFF, for codes outside the map and for unmapped codes.
    int GetGlyphIndex(int code) const;
    int GetBlankWidth() const { return w_[0]; }
    // 0 outside 0..2999.
    int GetWidth(int glyph) const;
    int GetKerning(int glyph) const;
    int GetFw() const { return fw_; }
    int GetFh() const { return fh_; }
    int GetDh() const { return dh_; }
    int GetNumSymbols() const { return num_symbols_; }
    const std::string& GetName() const { return name_; }
    Sprite& GetSprite() { return sprite_; }

    // A new image node showing the glyph of the code; the font's sprite stays on that frame.
    std::shared_ptr<Node> CreateGlyphNode(int code);

private:
    friend std::shared_ptr<Font> LoadFont(const std::string& name);

    int fw_ = 0, fh_ = 0, dh_ = 0;
    int num_symbols_ = 0;
    std::vector<int> w_, k_;
    Sprite sprite_;
    std::vector<int> char_map_;
    std::string name_;
};

using FontPtr = std::shared_ptr<Font>;

// The cached font; when missing, loaded if asked, else a Warning and an empty pointer.
FontPtr GetFont(const std::string& name, bool load_when_missing = true);
// The cached font, or a new one from FONTS[name] (an unknown name gives an empty,
// uncached font).
FontPtr LoadFont(const std::string& name);
// Drops every cached font (and with them their sheets' texture references).
void ClearFontCache();

// Invalid UTF-8 bytes become U+FFFD; wchar_t holds a whole code point here.
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);

// A letter effect of the text node; the effects themselves live with the visual effects.
class TextEffect {
public:
    virtual ~TextEffect() = default;
    // The effect as the Lua table that would make it again.
    virtual std::string ToLua() const = 0;
    virtual std::string TypeName() const = 0;
    // Reads the effect's keys from the text node's `algorithm` table.
    virtual void LoadFields(const Lua::StackValue& table) {}
    virtual void Reset() {}
    // Advances by dt seconds and sets every letter of the node.
    virtual void Apply(TextNode& node, float dt) = 0;
    virtual bool IsFinished() const { return false; }
    virtual std::shared_ptr<TextEffect> Clone() const = 0;
};

using TextEffectPtr = std::shared_ptr<TextEffect>;
using TextEffectCreator = std::function<std::unique_ptr<TextEffect>()>;

// Name (exact text) to creator; built empty on first use.
std::unordered_map<std::string, TextEffectCreator>& TextEffectRegistry();
// False when the name is taken; the first creator stays.
bool RegisterTextEffect(const std::string& name, TextEffectCreator creator);
// The effect named by the table's `name`, with its parameters read from the same table;
// empty, silently, for an unknown name.
TextEffectPtr CreateTextEffect(const Lua::StackValue& table);

}  // namespace vorn_engine
