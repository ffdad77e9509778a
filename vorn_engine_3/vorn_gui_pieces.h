// The pieces composite GUI elements are built from, named in their entries either by name or
// by a pair { name, node_data } whose data the piece takes as its current data.
#pragma once

#include "vorn_gui_button.h"
#include "vorn_lua.h"
#include "vorn_node.h"
#include "vorn_text_node.h"

#include <string>

namespace vorn_engine::Gui {

struct PiecePair {
    std::string name;
    NodeData data;
    // Without a colour in the data the piece keeps its own.
    bool has_color = false;
};

// entry[key] as a text; a missing key reads as empty.
std::string ReadEntryText(const StackValue& entry, const std::string& key);

// entry[key] as a pair. Anything but a table reads as an empty name, which the getters below
// log as not found, rather than failing the whole element.
PiecePair ReadPiecePair(const StackValue& entry, const std::string& key);

// The pieces, each with the pair's data applied. Node getters always give a node; the button
// is empty when GUI has no button of that name.
NodePtr GetNodePiece(const PiecePair& pair);
TextNodePtr GetTextPiece(const PiecePair& pair);
ButtonPtr GetButtonPiece(const PiecePair& pair);

}  // namespace vorn_engine::Gui
