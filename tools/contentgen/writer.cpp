/*
 * Collects the game's generated resources and writes them as files plus one Lua script that names
 * them. Sounds and modules go to disk at once, and nodes, counters, cursors and fonts go straight
 * into the script, while textures and images wait in lists. Finish must therefore come last: it
 * packs small textures into atlas pages, moves the images that are cut from them and writes the
 * script.
 */
#include "writer.h"

#include <cmath>

#include <fstream>
#include <map>
#include <stdexcept>

#include "atlas.h"
#include "image_io.h"
#include "wav.h"

namespace contentgen {

namespace {

// The engine's data uses Windows separators; it accepts them on every platform.
std::string DataPath(std::string file) {
    for (char& c : file)
        if (c == '/') c = '\\';
    return file;
}

// Cursor and Font build their resource names from this, and the directory and extension drop out,
// so files passed to them need different stems.
std::string Stem(const std::string& file) { return std::filesystem::path(file).stem().string(); }

// Binary mode keeps Windows from changing line ends, which matters because WriteBytes sends raw
// sound data through here too.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A stream that failed to open also ends up here, as its failed state stays set through the
    // output.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::filesystem::path ContentWriter::Prepare(const std::string& file) {
    const std::filesystem::path path = root_ / file;
    // An output stream doesn't create missing directories; existing ones are no error here.
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void ContentWriter::WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes) {
    // The string is just a byte container; built from the iterator range, it keeps zero bytes and
    // the full length.
    WriteText(Prepare(file), std::string(bytes.begin(), bytes.end()));
}

// The texture is just queued, because whether it may move to an atlas depends on the images cut
// from it, and those can be added later.
void ContentWriter::Texture(const std::string& name, const std::string& file, const Canvas& canvas,
                            const std::string& group, Packing packing) {
    textures_.push_back({name, file, group, canvas, packing});
}

void ContentWriter::Image(const std::string& name, const ImageEntry& entry) { images_.push_back({name, entry}); }

void ContentWriter::WriteTexture(const std::string& name, const std::string& file, const Canvas& canvas,
                                 const std::string& group) {
    const std::filesystem::path path = Prepare(file);
    // The extension picks the format: exactly ".jpg" is saved as JPEG, anything else as PNG. JPEG
    // has no transparency, so such a canvas should be opaque.
    if (path.extension() == ".jpg")
        SaveJpeg(canvas, path.string(), 90);
    else
        SavePng(canvas, path.string());
    script_.Assign("TEXTURES", name, LuaTable().Set("file", DataPath(file)).Set("group", group));
}

void ContentWriter::WriteImage(const std::string& name, const ImageEntry& entry) {
    LuaTable t;
    t.Set("tex", entry.tex).Set("x", entry.rect.x).Set("y", entry.rect.y).Set("w", entry.rect.w).Set("h", entry.rect.h);
    t.Set("hot_spot", LuaTable().Push(entry.hot_x).Push(entry.hot_y));
    if (entry.relative) t.Set("hot_stop_relative", true);
    t.Set("frames", entry.frames).Set("blend_mode", 2).Set("name", name);
    script_.Assign("IMAGES", name, t);
}

// Tells whether a texture can move to an atlas page. It reads the queued images, so the answer
// holds only once the last one has been added.
bool ContentWriter::Packable(const PendingTexture& texture) const {
    const Canvas& c = texture.canvas;
    if (texture.packing != Packing::kAtlas || std::filesystem::path(texture.file).extension() != ".png") return false;
    // The padding is needed on both sides, so the largest side that fits is the page size less
    // twice the padding.
    if (c.Width() < 1 || c.Height() < 1 || c.Width() + 2 * kAtlasPadding > kAtlasPageSize ||
        c.Height() + 2 * kAtlasPadding > kAtlasPageSize)
        return false;
    // A sheet's frames run on to the texture's next row at its right edge: in an atlas that
    // edge is elsewhere, so only sheets on one row move.
    bool used = false;
    for (const PendingImage& image : images_) {
        if (image.entry.tex != texture.name) continue;
        const Rect& r = image.entry.rect;
        // The frames lie side by side from the rectangle's left edge. On a texture 100 wide, five
        // frames of 20 from x 0 end at 100 and may move; a sixth would end at 120, so the texture
        // keeps its own file.
        if (r.x < 0 || r.y < 0 || r.x + r.w * image.entry.frames > c.Width() || r.y + r.h > c.Height()) return false;
        used = true;
    }
    // A moved texture loses its own entry in the script. With no image to redirect, nothing here
    // would lead to its new place, so an unused texture stays as it is.
    return used;
}

void ContentWriter::Counter(const std::string& name, const CounterEntry& c) {
    // Positional: mode, direction, first, last, start, stop frame (none),
    // stop count, step, random durations flag, default duration.
    LuaTable t;
    // The values have no keys, so their meaning hangs on the order of the pushes.
    t.Push(c.mode).Push(c.direction).Push(c.first).Push(c.last).Push(c.start).Push(-10000).Push(0).Push(c.step);
    t.Push(false).Push(c.frame_ms);
    script_.Assign("COUNTER", name, t);
}

void ContentWriter::PlacedNode(const std::string& name, const std::string& image, double x, double y,
                               const std::string& fx) {
    LuaTable data;
    // Positions become whole pixels, with halves rounded away from zero: 10.5 gives 11 and -10.5
    // gives -11.
    data.Set("x", std::llround(x)).Set("y", std::llround(y)).Set("angle", 0).Set("hscale", 1).Set("vscale", 1);
    data.Set("color", LuaTable().Push(255).Push(255).Push(255).Push(255)).Set("z", 0);
    LuaTable t;
    t.Set("type", 1).Set("id", name).Set("node_data", data).Set("image", image);
    if (!fx.empty()) t.Set("fx", fx);
    script_.Assign("NODES", name, t);
}

void ContentWriter::Node(const std::string& name, const std::string& image, const std::string& counter) {
    LuaTable data;
    data.Set("x", 0).Set("y", 0).Set("angle", 0).Set("hscale", 1).Set("vscale", 1);
    data.Set("color", LuaTable().Push(255).Push(255).Push(255).Push(255)).Set("z", 0);
    LuaTable t;
    // With a counter the node is of type 2 and carries the counter's name; without one it is of
    // type 1 and has no such field.
    t.Set("type", counter.empty() ? 1 : 2).Set("id", name).Set("node_data", data).Set("image", image);
    if (!counter.empty()) t.Set("counter", counter);
    script_.Assign("NODES", name, t);
}

void ContentWriter::Cursor(const std::string& name, const std::string& file, const art::Cursor& cursor,
                           const std::string& system_icon) {
    const std::string stem = Stem(file);
    // A file of its own: the cursor is made before the first frame, and an atlas page would be
    // decoded whole for it.
    Texture("tex_" + stem, file, cursor.canvas, kTextureGroup, Packing::kOwnFile);
    Image("img_" + stem, ImageEntry("tex_" + stem, {0, 0, cursor.canvas.Width(), cursor.canvas.Height()})
                             .Hot(cursor.hot_x, cursor.hot_y));
    Node("node_" + stem, "img_" + stem);
    script_.Assign("CURSOR", name,
                   LuaTable().Set("node", "node_" + stem).Set("system_icon", system_icon).Set("force_custom", false));
}

void ContentWriter::Font(const std::string& name, const std::string& file, const FontSheet& sheet) {
    const std::string stem = Stem(file);
    Texture("tex_" + stem, file, sheet.canvas);
    // One frame per glyph, starting at the top left. If the glyphs fill more than one row of the
    // sheet, Packable refuses it and the font keeps its own file.
    Image("img_" + stem, ImageEntry("tex_" + stem, {0, 0, sheet.fw, sheet.fh}).Frames(sheet.GlyphCount()));
    LuaTable map;
    for (const auto& [code, glyph] : sheet.char_map) map.Set((long long)code, glyph);
    LuaTable t;
    t.Set("num_symbols", sheet.GlyphCount()).Set("fw", sheet.fw).Set("fh", sheet.fh).Set("dh", sheet.dh);
    t.Set("image", "img_" + stem).Set("w", LuaTable::Array(sheet.w)).Set("k", LuaTable::Array(sheet.k));
    t.Set("char_map", map);
    script_.Assign("FONTS", name, t);
}

// Adds the script entry alone; Sound and Module write the file first and then call this.
void ContentWriter::AddSound(const std::string& name, const std::string& file, SoundGroup group, bool loop,
                             int volume) {
    script_.Assign("SOUNDS", name, LuaTable().Push(DataPath(file)).Push(int(group)).Push(loop).Push(volume));
}

void ContentWriter::Sound(const std::string& name, const std::string& file, const Signal& samples, SoundGroup group,
                          bool loop, int volume) {
    WriteBytes(file, EncodeWav(samples));
    AddSound(name, file, group, loop, volume);
}

void ContentWriter::Module(const std::string& name, const std::string& file, const std::vector<uint8_t>& bytes,
                           int volume) {
    WriteBytes(file, bytes);
    AddSound(name, file, kMusicModule, true, volume);
}

// The steps depend on each other: the packing decides which textures move, the images need those
// moves for their new rectangles, and the script is complete only after both.
void ContentWriter::Finish() {
    // The map holds pointers into textures_, so nothing may be added to that list while this runs.
    // Pages are built per group, so textures of different groups don't share one.
    std::map<std::string, std::vector<const PendingTexture*>> groups;
    for (const PendingTexture& texture : textures_)
        if (Packable(texture)) groups[texture.group].push_back(&texture);
    struct AtlasMove {
        std::string page;  // the atlas page's texture name
        int x, y;          // where the texture's top-left lands on it
    };
    std::map<std::string, AtlasMove> moved;  // by texture name
    for (const auto& [group, textures] : groups) {
        if (textures.size() < 2) continue;  // one texture batches alone anyway
        // Built in the order of textures, so that spot i of the layout belongs to texture i in the
        // loop below.
        std::vector<const Canvas*> pictures;
        for (const PendingTexture* texture : textures) pictures.push_back(&texture->canvas);
        const AtlasLayout layout = PackAtlas(pictures);
        const std::string& name = group;  // a structured binding cannot be captured before C++20
        // Page 0 of a group "ui" becomes the texture "tex_atlas_ui_0" in the file
        // "gfx/atlas/ui_0.png", so a group's name must also be usable in a file name.
        const auto stem = [&name](size_t page) { return name + "_" + std::to_string(page); };
        for (size_t page = 0; page < layout.pages.size(); ++page)
            WriteTexture("tex_atlas_" + stem(page), "gfx/atlas/" + stem(page) + ".png",
                         DrawAtlasPage(layout, int(page), pictures), group);
        for (size_t i = 0; i < textures.size(); ++i) {
            const AtlasSpot& spot = layout.spots[i];
            moved.emplace(textures[i]->name, AtlasMove{"tex_atlas_" + stem(size_t(spot.page)), spot.x, spot.y});
        }
    }
    // Whatever didn't move gets its own file and keeps its name: textures that can't be packed and
    // those alone in their group.
    for (const PendingTexture& texture : textures_)
        if (!moved.count(texture.name)) WriteTexture(texture.name, texture.file, texture.canvas, texture.group);
    for (const PendingImage& image : images_) {
        ImageEntry entry = image.entry;
        const auto it = moved.find(entry.tex);
        if (it != moved.end()) {
            entry.tex = it->second.page;
            // Size and frame count stay the same and the corner shifts: a rectangle at (10, 0) in
            // a texture placed at (130, 4) now starts at (140, 4).
            entry.rect.x += it->second.x;
            entry.rect.y += it->second.y;
        }
        WriteImage(image.name, entry);
    }
    // Comes last because WriteTexture and WriteImage above still add entries to the script.
    WriteText(Prepare("gen_resources.lua"), script_.Text());
}

}  // namespace contentgen
