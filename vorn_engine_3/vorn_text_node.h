// The text node (type 4): a text in a bitmap font, wrapped to a maximum width, aligned
// around the node's position and laid out as one letter node per drawn character, so that
// letter effects can move, turn, scale and tint each glyph on its own.
#pragma once

#include "vorn_fnt.h"
#include "vorn_node.h"

#include <memory>
#include <string>
#include <vector>

namespace vorn_engine {

class TextNode : public Node {
public:
    static constexpr int kTypeId = 4;

    TextNode() = default;

    int TypeId() const override { return kTypeId; }
    // Letters are deep copies; the letter effect is the effect's own clone.
    NodePtr CloneSelf() const override;
    // `font`, `h_al`, `v_al`, `max_width`, `vivid_letters`, `text` and `algorithm`.
    void LoadFields(const StackValue& descriptor) override;
    // Runs the letter effect, then updates every letter.
    void UpdateSelf() override;
    // Draws the letters in text order from this node's world data.
    void Render() override;

    void SetTextUtf8(const std::string& text);
    // Wraps at the maximum width (when above 0) and lays the text out anew.
    void SetText(const std::wstring& text);
    // The text as laid out, line ends from wrapping included.
    const std::wstring& GetText() const { return text_; }
    const FontPtr& GetFont() const { return font_; }
    // Widest line at the last layout, with the half-blank allowance of MeasureLine.
    float GetWidth() const { return width_; }
    float GetHeight() const { return height_; }
    int GetLineCount() const { return line_count_; }
    int LetterCount() const { return static_cast<int>(letters_.size()); }
    // Sets the glyph of one letter, relative to the letter's pivot; other indices do nothing.
    void SetLetterData(int index, const NodeData& data);

    // Width of the line from start up to the next newline, plus half a blank; without
    // keep_leading, leading white space is skipped first.
    float MeasureLine(const std::wstring& text, size_t start, bool keep_leading) const;

protected:
    TextNode(const TextNode&) = default;

private:
    std::wstring Wrap(const std::wstring& text) const;
    void Layout();
    // Where the glyph at the pen on that line goes; other alignment values give 0.
    LuaVector AlignOffset(float block_height, int line, float line_width, float pen) const;

    std::wstring text_;
    FontPtr font_;
    float max_width_ = 0;
    int v_al_ = 0;
    int h_al_ = 0;
    float width_ = 0;
    float height_ = 0;
    int line_count_ = 0;
    bool vivid_letters_ = false;
    std::vector<NodePtr> letters_;
    TextEffectPtr letter_effect_;
};

using TextNodePtr = std::shared_ptr<TextNode>;

// Where wrapping may break a line, for every text node: 0 after any character, 1 only
// after white space (the start-up value), anything else never.
void SetTextBreakMode(int mode);

NodePtr CreateTextNode();
// Enters type 4 in the node factory.
void RegisterTextNodeType();
// The NODES entry of that name as a text node, loaded only when the entry has type 4.
TextNodePtr GetTextNode(const std::string& name);

}  // namespace vorn_engine
