/*
 * Turns a string into a row of letter nodes and keeps them updated and drawn. Setting a text wraps
 * it if there is a maximum width, then rebuilds all letters from the font. Each letter is a plain
 * node at its laid-out place with the glyph image as its child; effects write only to the child,
 * so the layout survives them. The letters are kept in the node's own list, so updating, drawing
 * and cloning walk that list. The break mode is shared by all text nodes.
 */
#include "vorn_text_node.h"

#include "vorn_image_node.h"
#include "vorn_node_factory.h"
#include "vorn_timer.h"

#include <algorithm>
#include <cmath>

namespace vorn_engine {

namespace {

int break_mode = 1;

// White space as glibc's iswspace classes it, without depending on the process locale;
// the no-break spaces are not in it.
bool IsWhiteSpace(wchar_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x1680 || (c >= 0x2000 && c <= 0x2006) ||
           (c >= 0x2008 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x205F ||
           c == 0x3000;
}

bool BreakAllowedAfter(wchar_t c) {
    if (break_mode == 0) return true;
    if (break_mode == 1) return IsWhiteSpace(c);
    return false;
}

// Leading white space off, up to a newline, which stays.
std::wstring TrimLeadingSpace(const std::wstring& s) {
    // "  \n  a" becomes "\n  a": the blanks after the newline belong to the next line.
    size_t i = 0;
    while (i < s.size() && s[i] != L'\n' && IsWhiteSpace(s[i])) ++i;
    return s.substr(i);
}

// A line end that would start an empty line is left out: a word wider than the maximum
// width then starts its paragraph instead of following an empty line.
void BreakLine(std::wstring& result) {
    if (!result.empty() && result.back() != L'\n') result += L'\n';
}

}  // namespace

// Texts already wrapped keep their line ends; the mode counts from the next SetText on.
void SetTextBreakMode(int mode) { break_mode = mode; }

NodePtr TextNode::CloneSelf() const {
    // The copy constructor is protected, out of reach of make_shared. The copy it makes still
    // shares letters and effect with the original, so both are replaced below.
    std::shared_ptr<TextNode> copy(new TextNode(*this));
    for (NodePtr& letter : copy->letters_) {
        letter = letter->Clone(true);
        letter->SetParent(copy.get());
    }
    if (letter_effect_) copy->letter_effect_ = letter_effect_->Clone();
    return copy;
}

void TextNode::LoadFields(const StackValue& descriptor) {
    font_ = vorn_engine::GetFont(descriptor.GetField("font").ToString(), true);
    h_al_ = descriptor.GetField("h_al").ToInt();
    v_al_ = descriptor.GetField("v_al").ToInt();
    max_width_ = static_cast<float>(descriptor.GetField("max_width").ToNumber());
    vivid_letters_ = descriptor.GetField("vivid_letters").ToBool();
    // Comes after the font, alignment, width and vivid flag, because setting the text wraps and
    // lays it out with them at once.
    SetTextUtf8(descriptor.GetField("text").ToString());
    const StackValue algorithm = descriptor.GetField("algorithm");
    if (algorithm.IsTable()) letter_effect_ = CreateTextEffect(algorithm);
}

void TextNode::UpdateSelf() {
    if (letter_effect_) letter_effect_->Apply(*this, GetTimerDelta());
    for (const NodePtr& letter : letters_) letter->Update(true);
}

void TextNode::Render() {
    for (const NodePtr& letter : letters_) {
        letter->UpdateTransform(true);
        letter->RenderTree(true);
    }
}

void TextNode::SetTextUtf8(const std::string& text) { SetText(Utf8ToWide(text)); }

// Only the wrapped text is kept, so its added line ends count as real newlines if it is passed in
// again.
void TextNode::SetText(const std::wstring& text) {
    text_ = max_width_ > 0 ? Wrap(text) : text;
    Layout();
}

void TextNode::SetLetterData(int index, const NodeData& data) {
    if (index < 0 || index >= LetterCount()) return;
    if (const NodePtr glyph = letters_[static_cast<size_t>(index)]->GetChild(0)) glyph->SetData(data);
}

// Must add up widths as Layout moves its pen, or aligned lines shift. Glyphs of width 10 and 12
// with kernings 1 and 0 and a blank of 6 give 9 + 12 + 3 = 24.
float TextNode::MeasureLine(const std::wstring& text, size_t start, bool keep_leading) const {
    if (!font_) return 0;
    size_t i = start;
    if (!keep_leading)
        while (i < text.size() && IsWhiteSpace(text[i])) ++i;
    int sum = 0;
    for (; i < text.size() && text[i] != L'\n'; ++i) {
        const int g = font_->GetGlyphIndex(static_cast<int>(text[i]));
        sum += g != 0 ? font_->GetWidth(g) - font_->GetKerning(g) : font_->GetBlankWidth();
    }
    return static_cast<float>(sum + font_->GetBlankWidth() / 2);
}

// Greedy: words gather in `line` until the next one no longer fits. With all characters and the
// blank 10 wide and a maximum of 50, "aa bb cc" measures 5 + 35 for its first word, then 35 + 35,
// so it breaks, and ends as "aa \nbb \ncc".
std::wstring TextNode::Wrap(const std::wstring& text) const {
    std::wstring line, word, result;
    // The added newline flushes the last paragraph through the same branch as the others; it alone
    // is taken off at the end, so a newline closing the text itself stays.
    const std::wstring source = text + L'\n';
    const auto too_wide = [&] {
        return MeasureLine(line, 0, false) + MeasureLine(word, 0, true) > max_width_;
    };
    for (const wchar_t c : source) {
        word += c;
        if (c == L'\n') {
            // Asked before `line` and `word` are cleared, since the lambda reads both by
            // reference.
            const bool breaks = too_wide();
            result += TrimLeadingSpace(line);
            const std::wstring rest = TrimLeadingSpace(word);
            // rest ends with the newline; a break before it alone would add an empty line.
            if (breaks && rest.size() > 1) BreakLine(result);
            result += rest;
            line.clear();
            word.clear();
        } else if (BreakAllowedAfter(c)) {
            if (too_wide()) {
                result += TrimLeadingSpace(line);
                BreakLine(result);
                line = word;
            } else {
                line += word;
            }
            word.clear();
        }
    }
    if (!result.empty() && result.back() == L'\n') result.pop_back();
    return result;
}

void TextNode::Layout() {
    letters_.clear();
    // Without a font there are no letters, and width, height and line count keep their last
    // values.
    if (!font_) return;
    const Font& font = *font_;
    const int lines = static_cast<int>(std::count(text_.begin(), text_.end(), L'\n')) + 1;
    // The gap counts only between lines: 3 lines with GetFh 20 and GetDh 4 make 60 + 8 = 68.
    const float block_height = static_cast<float>(lines * font.GetFh() + (lines - 1) * font.GetDh());
    float line_width = MeasureLine(text_, 0, true);
    width_ = line_width;
    float pen = 0;
    int line = 0;
    float z = 0;
    for (size_t i = 0; i < text_.size(); ++i) {
        const wchar_t c = text_[i];
        if (c == L'\n') {
            // Centre and right alignment need the whole line's width before its first letter is
            // placed.
            line_width = MeasureLine(text_, i + 1, true);
            width_ = std::max(width_, line_width);
            ++line;
            pen = 0;
            continue;
        }
        const int g = font.GetGlyphIndex(static_cast<int>(c));
        // Characters without a glyph move the pen but make no letter, so where the blank has none,
        // "a b" has letters 0 and 1 only.
        if (g == 0) {
            pen += static_cast<float>(font.GetBlankWidth());
            continue;
        }
        const NodePtr letter = MakePlainNode();
        const auto glyph = std::static_pointer_cast<ImageNode>(font_->CreateGlyphNode(static_cast<int>(c)));
        letter->SetLayer(GetLayer(), true);
        pen -= static_cast<float>(font.GetKerning(g));
        const float advance = static_cast<float>(font.GetWidth(g));
        const int half_height = static_cast<int>(std::floor(glyph->GetSprite().GetHeight())) / 2;
        glyph->SetVivid(vivid_letters_);
        // The hot spot and the letter's position are moved by the same amount, so the picture
        // stays put while turning and scaling pivot on that point. A corner at (30, 0), advance 12
        // and height 20 put the pivot at (42, 10).
        glyph->GetSprite().SetHotSpot(advance, static_cast<float>(half_height));

        const LuaVector corner = AlignOffset(block_height, line, line_width, pen);
        letter->SetPosition(corner.x + advance, corner.y + static_cast<float>(half_height), true);
        letter->SetZ(z);
        z += 0.001f;
        pen += advance;

        letter->AddChild(glyph);
        letter->SetParent(this);
        letters_.push_back(letter);
    }
    height_ = block_height;
    line_count_ = lines;
}

LuaVector TextNode::AlignOffset(float block_height, int line, float line_width, float pen) const {
    LuaVector at;
    if (h_al_ == 0) at.x = pen;
    if (h_al_ == 1) at.x = pen - line_width * 0.5f;
    if (h_al_ == 2) at.x = pen - line_width;
    const float top = static_cast<float>(line * (font_->GetFh() + font_->GetDh()));
    if (v_al_ == 0) at.y = top;
    if (v_al_ == 1) at.y = top - block_height * 0.5f;
    if (v_al_ == 2) at.y = top - block_height;
    return at;
}

NodePtr CreateTextNode() { return std::make_shared<TextNode>(); }

void RegisterTextNodeType() { RegisterNodeCreator(TextNode::kTypeId, &CreateTextNode); }

// The cast gives null when the node found is no TextNode.
TextNodePtr GetTextNode(const std::string& name) {
    return std::dynamic_pointer_cast<TextNode>(GetNodeByNameTyped(name, TextNode::kTypeId));
}

}  // namespace vorn_engine
