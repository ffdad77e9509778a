#include "writer.h"

#include <fstream>
#include <stdexcept>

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

std::string Stem(const std::string& file) { return std::filesystem::path(file).stem().string(); }

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::filesystem::path ContentWriter::Prepare(const std::string& file) {
    const std::filesystem::path path = root_ / file;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

void ContentWriter::WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes) {
    WriteText(Prepare(file), std::string(bytes.begin(), bytes.end()));
}

void ContentWriter::Texture(const std::string& name, const std::string& file, const Canvas& canvas,
                            const std::string& group) {
    const std::filesystem::path path = Prepare(file);
    if (path.extension() == ".jpg")
        SaveJpeg(canvas, path.string(), 90);
    else
        SavePng(canvas, path.string());
    script_.Assign("TEXTURES", name, LuaTable().Set("file", DataPath(file)).Set("group", group));
}

void ContentWriter::Image(const std::string& name, const ImageEntry& entry) {
    LuaTable t;
    t.Set("tex", entry.tex).Set("x", entry.rect.x).Set("y", entry.rect.y).Set("w", entry.rect.w).Set("h", entry.rect.h);
    t.Set("hot_spot", LuaTable().Push(entry.hot_x).Push(entry.hot_y));
    if (entry.relative) t.Set("hot_stop_relative", true);
    t.Set("frames", entry.frames).Set("blend_mode", 2).Set("name", name);
    script_.Assign("IMAGES", name, t);
}

void ContentWriter::Counter(const std::string& name, const CounterEntry& c) {
    // Positional: mode, direction, first, last, start, stop frame (none),
    // stop count, step, random durations flag, default duration.
    LuaTable t;
    t.Push(c.mode).Push(c.direction).Push(c.first).Push(c.last).Push(c.start).Push(-10000).Push(0).Push(c.step);
    t.Push(false).Push(c.frame_ms);
    script_.Assign("COUNTER", name, t);
}

void ContentWriter::Node(const std::string& name, const std::string& image, const std::string& counter) {
    LuaTable data;
    data.Set("x", 0).Set("y", 0).Set("angle", 0).Set("hscale", 1).Set("vscale", 1);
    data.Set("color", LuaTable().Push(255).Push(255).Push(255).Push(255)).Set("z", 0);
    LuaTable t;
    t.Set("type", counter.empty() ? 1 : 2).Set("id", name).Set("node_data", data).Set("image", image);
    if (!counter.empty()) t.Set("counter", counter);
    script_.Assign("NODES", name, t);
}

void ContentWriter::Cursor(const std::string& name, const std::string& file, const art::Cursor& cursor,
                           const std::string& system_icon) {
    const std::string stem = Stem(file);
    Texture("tex_" + stem, file, cursor.canvas);
    Image("img_" + stem, ImageEntry("tex_" + stem, {0, 0, cursor.canvas.Width(), cursor.canvas.Height()})
                             .Hot(cursor.hot_x, cursor.hot_y));
    Node("node_" + stem, "img_" + stem);
    script_.Assign("CURSOR", name,
                   LuaTable().Set("node", "node_" + stem).Set("system_icon", system_icon).Set("force_custom", false));
}

void ContentWriter::Font(const std::string& name, const std::string& file, const FontSheet& sheet) {
    const std::string stem = Stem(file);
    Texture("tex_" + stem, file, sheet.canvas);
    Image("img_" + stem, ImageEntry("tex_" + stem, {0, 0, sheet.fw, sheet.fh}).Frames(sheet.GlyphCount()));
    LuaTable map;
    for (const auto& [code, glyph] : sheet.char_map) map.Set((long long)code, glyph);
    LuaTable t;
    t.Set("num_symbols", sheet.GlyphCount()).Set("fw", sheet.fw).Set("fh", sheet.fh).Set("dh", sheet.dh);
    t.Set("image", "img_" + stem).Set("w", LuaTable::Array(sheet.w)).Set("k", LuaTable::Array(sheet.k));
    t.Set("char_map", map);
    script_.Assign("FONTS", name, t);
}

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

void ContentWriter::Finish() { WriteText(Prepare("gen_resources.lua"), script_.Text()); }

}  // namespace contentgen
