/*
 * Finds the texture files that a node and its descendants draw and passes their bytes to the
 * graphics' decoder. CollectFiles walks the Lua tables recursively and ImageFile turns each image
 * name into a path. ReadNodePicturesAhead then removes duplicates and opens the files, which
 * happens only after all table reading is done.
 */
#include "vorn_pictures_ahead.h"

#include "vorn_context.h"
#include "vorn_file.h"
#include "vorn_lua.h"

#include <algorithm>
#include <vector>

namespace vorn_engine {

namespace {

using Lua::StackValue;

// Children nest this deep at most: a node that names itself among its children ends here.
const int kMaxDepth = 16;

// The file of an image's texture, with '/' between folders; empty when a table lacks it.
std::string ImageFile(LuaState& lua, const std::string& image) {
    const StackValue entry = lua.GetGlobal("IMAGES").GetField(image);
    if (entry.Type() != Lua::TYPE_TABLE) return "";
    const StackValue texture = lua.GetGlobal("TEXTURES").GetField(entry.GetField("tex").ToString());
    if (texture.Type() != Lua::TYPE_TABLE) return "";
    std::string file = texture.GetField("file").ToString();
    // One spelling for both separators lets the duplicate removal later see the same file as
    // equal.
    std::replace(file.begin(), file.end(), '\\', '/');
    return file;
}

void CollectFiles(LuaState& lua, const StackValue& node, int depth, std::vector<std::string>& files) {
    if (depth > kMaxDepth) return;
    if (node.Type() == Lua::TYPE_STRING) {
        // A name costs a level of its own: a child listed by name arrives at depth 1 as a string
        // and is read at depth 2 as a table. Nodes that name each other in a circle therefore stop
        // too, after adding repeated files.
        CollectFiles(lua, lua.GetGlobal("NODES").GetField(node.ToString()), depth + 1, files);
        return;
    }
    if (node.Type() != Lua::TYPE_TABLE) return;
    const std::string image = node.GetField("image").ToString();
    if (!image.empty()) files.push_back(ImageFile(lua, image));
    const StackValue font = lua.GetGlobal("FONTS").GetField(node.GetField("font").ToString());
    if (font.Type() == Lua::TYPE_TABLE) files.push_back(ImageFile(lua, font.GetField("image").ToString()));
    const StackValue children = node.GetField("children");
    if (children.Type() != Lua::TYPE_TABLE) return;
    for (int i = 1; i <= children.Length(); ++i) CollectFiles(lua, children.GetAt(i), depth + 1, files);
}

}  // namespace

void ReadNodePicturesAhead(const std::string& node) {
    platform::Graphics* graphics = GetGraphics();
    if (!graphics) return;
    LuaState& lua = LuaState::Instance();
    std::vector<std::string> files;
    try {
        CollectFiles(lua, lua.GetGlobal("NODES").GetField(node), 0, files);
    } catch (const Lua::Error&) {
        return;  // a table the script did not make: the loads decode as they come
    }
    // std::unique drops only neighbouring duplicates, hence the sort. Lookups that failed left
    // empty names, which the loop skips.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (const std::string& file : files) {
        if (file.empty()) continue;
        const std::shared_ptr<InputStream> stream = OpenProgramFile(file);
        if (!stream->IsOpen()) continue;
        const MemoryStream memory(*stream);
        if (memory.IsOpen()) graphics->Texture_DecodeAhead(memory.GetData(), static_cast<size_t>(memory.GetSize()));
    }
}

}  // namespace vorn_engine
