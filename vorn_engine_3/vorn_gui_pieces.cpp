/*
 * Reads pieces out of Lua entries and gives back the nodes, texts or buttons they name.
 * ReadPiecePair turns a table into a name and its data, and each getter looks the name up, then
 * passes the piece through WithData to have that data applied.
 */
#include "vorn_gui_pieces.h"

#include "vorn_gui_factory.h"
#include "vorn_node_factory.h"

namespace vorn_engine::Gui {

namespace {

template <class Piece>
Piece WithData(const Piece& piece, const PiecePair& pair) {
    if (!piece) return piece;
    // Taken before SetData, so that the piece's own colour can be put back when the pair brings
    // none.
    const ColorRGBA own = piece->GetColor();
    piece->SetData(pair.data);
    if (!pair.has_color) piece->SetColor(own);
    return piece;
}

}  // namespace

std::string ReadEntryText(const StackValue& entry, const std::string& key) {
    std::string text;
    ReadLuaString(text, entry.GetField(key));
    return text;
}

PiecePair ReadPiecePair(const StackValue& entry, const std::string& key) {
    PiecePair pair;
    const StackValue table = entry.GetField(key);
    if (!table.IsTable()) return pair;
    ReadLuaString(pair.name, table.GetAt(1));
    const StackValue data = table.GetAt(2);
    ReadNodeData(pair.data, data);
    pair.has_color = data.IsTable() && data.GetField("color").IsTable();
    return pair;
}

NodePtr GetNodePiece(const PiecePair& pair) { return WithData(GetNodeByName(pair.name), pair); }

TextNodePtr GetTextPiece(const PiecePair& pair) { return WithData(GetTextNode(pair.name), pair); }

ButtonPtr GetButtonPiece(const PiecePair& pair) { return WithData(GetGuiElement(pair.name), pair); }

}  // namespace vorn_engine::Gui
