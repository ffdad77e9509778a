#include "vorn_gui_edit.h"

#include "vorn_fnt.h"
#include "vorn_gui_pieces.h"
#include "vorn_input.h"
#include "vorn_node_factory.h"

#include <locale.h>
#include <wctype.h>

namespace vorn_engine::Gui {

namespace {

const char32_t kBackspace = 8;
const char32_t kEnter = 13;

// Typed characters are Unicode code points, so their classes come from a UTF-8 locale of
// their own; the process locale is left as it is.
locale_t CharClassLocale() {
    static const locale_t locale = [] {
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
        return utf8 ? utf8 : newlocale(LC_CTYPE_MASK, "C", locale_t(0));
    }();
    return locale;
}

bool IsSpace(wchar_t c) { return iswspace_l(static_cast<wint_t>(c), CharClassLocale()); }

// The classes of the mask apart from white space, which needs no glyph.
bool IsAllowedByMask(wchar_t c, int mask) {
    const wint_t w = static_cast<wint_t>(c);
    const locale_t locale = CharClassLocale();
    const bool letter = iswupper_l(w, locale) || iswlower_l(w, locale) || iswalpha_l(w, locale);
    if (letter && (mask & Edit::FILTER_LETTERS)) return true;
    if (iswdigit_l(w, locale) && (mask & Edit::FILTER_DIGITS)) return true;
    if (!iswpunct_l(w, locale) || !(mask & Edit::FILTER_PUNCTUATION)) return false;
    return (c != L'\'' && c != L'"') || (mask & Edit::FILTER_QUOTES);
}

}  // namespace

Edit::Edit(const StackValue& descriptor) : Element(descriptor) {
    max_width_ = static_cast<float>(descriptor.GetField("max_width").ToNumber());
    background_ = GetNodePiece(ReadPiecePair(descriptor, "background"));
    cursor_ = GetNodeByName(ReadEntryText(descriptor, "cursor"));
    text_node_ = GetTextPiece(ReadPiecePair(descriptor, "text"));
    background_->SetZ(-0.1f);
    text_node_->SetZ(0.0f);
    cursor_->SetZ(0.1f);
    AddChild(background_);
    AddChild(text_node_);
    AddChild(cursor_);
    SetText(std::string());
}

void Edit::SetText(const std::string& text) { Refresh(Utf8ToWide(text)); }

std::string Edit::GetText() const { return WideToUtf8(text_); }

void Edit::DoInput() {
    const char32_t c = GetTypedChar();
    if (c == 0) return;
    if (on_char_ && !on_char_(this, GetText(), static_cast<char>(c & 0xFF))) return;
    if (c == kBackspace) {
        if (!text_.empty()) text_.pop_back();
    } else if (c == kEnter) {
        if (on_enter_) on_enter_(this, GetText());
    } else {
        Append(static_cast<wchar_t>(c));
    }
    Refresh(text_);
}

void Edit::Append(wchar_t c) {
    const FontPtr& font = text_node_->GetFont();
    const bool has_glyph = font && font->GetGlyphIndex(static_cast<int>(c)) > 0;
    if ((IsSpace(c) && (filter_mask_ & FILTER_SPACE)) || (has_glyph && IsAllowedByMask(c, filter_mask_)))
        text_ += c;
    // Also when c was refused: a text set wider than the limit loses its last character.
    if (max_width_ > 0 && !text_.empty() && text_node_->MeasureLine(text_, 0, true) > max_width_)
        text_.pop_back();
}

void Edit::Refresh(const std::wstring& text) {
    text_ = text;
    text_node_->SetText(text_);
    const LuaVector at = text_node_->GetPosition();
    cursor_->SetPosition(at.x + text_node_->GetWidth() * 0.5f, at.y, true);
}

}  // namespace vorn_engine::Gui
