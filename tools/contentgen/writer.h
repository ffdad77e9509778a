// Writes asset files under the output folder and records the Lua
// descriptors that make the engine find them (gen_resources.lua).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "art.h"
#include "canvas.h"
#include "font_sheet.h"
#include "lua_script.h"
#include "synth.h"

namespace contentgen {

// An IMAGES entry: a rectangle of a texture, optionally a sheet of frames.
struct ImageEntry {
    ImageEntry(std::string texture, Rect r) : tex(std::move(texture)), rect(r) {}
    ImageEntry& Frames(int n) {
        frames = n;
        return *this;
    }
    ImageEntry& Hot(double x, double y) {
        hot_x = x;
        hot_y = y;
        return *this;
    }
    // Hot spot as a fraction of the rectangle: 0.5, 0.5 centres the image.
    ImageEntry& HotRelative(double fx, double fy) {
        relative = true;
        return Hot(fx, fy);
    }

    std::string tex;
    Rect rect;
    int frames = 1;
    double hot_x = 0, hot_y = 0;
    bool relative = false;
};

// A COUNTER entry with fixed frame durations.
struct CounterEntry {
    int mode = 0;       // 0 wrap around, 1 ping-pong
    int direction = 0;  // 0 forward
    int first = 0, last = 0, start = 0;
    int step = 1;
    int frame_ms = 100;
};

// Texture group of the generated textures that name none: loaded by the game at start-up.
constexpr const char* kTextureGroup = "0";

// A texture's pictures go to its group's atlas pages, or the texture keeps a file of its own:
// for textures that code or hand-written content name, and for tiled or scrolled ones.
enum class Packing { kAtlas, kOwnFile };

// SOUNDS groups of the engine.
enum SoundGroup { kEffects = 0, kMusicSample = 1, kMusicModule = 2 };

class ContentWriter {
public:
    explicit ContentWriter(std::filesystem::path root) : root_(std::move(root)) {}

    // File paths are relative to the root with '/'; ".jpg" writes a JPEG. The group is the
    // resource group a screen loads and unloads the texture with. Packed textures are written
    // by Finish, as atlas pages of their group ("gfx/atlas/<group>_<n>.png"), when every image
    // of theirs fits one (no more than a page, JPEG, nor a sheet whose frames wrap to a next
    // row); the others, and a group's only one, keep their own file.
    void Texture(const std::string& name, const std::string& file, const Canvas& canvas,
                 const std::string& group = kTextureGroup, Packing packing = Packing::kAtlas);
    void Image(const std::string& name, const ImageEntry& entry);
    void Counter(const std::string& name, const CounterEntry& entry);
    // An image node (type 1), or an alpha-window node (type 2) when counter is given.
    void Node(const std::string& name, const std::string& image, const std::string& counter = "");
    // An image node at a point of the screen, with an effect when fx is not empty.
    void PlacedNode(const std::string& name, const std::string& image, double x, double y, const std::string& fx);
    // Texture, image and node named after the file, then the CURSOR entry.
    void Cursor(const std::string& name, const std::string& file, const art::Cursor& cursor,
                const std::string& system_icon);
    // Texture and glyph sheet image named after the file, then the FONTS entry.
    void Font(const std::string& name, const std::string& file, const FontSheet& sheet);
    void Sound(const std::string& name, const std::string& file, const Signal& samples, SoundGroup group, bool loop,
               int volume);
    void Module(const std::string& name, const std::string& file, const std::vector<uint8_t>& bytes, int volume);
    // Writes the textures, the atlas pages and gen_resources.lua.
    void Finish();

private:
    struct PendingTexture {
        std::string name, file, group;
        Canvas canvas;
        Packing packing;
    };
    struct PendingImage {
        std::string name;
        ImageEntry entry;
    };

    bool Packable(const PendingTexture& texture) const;
    void WriteTexture(const std::string& name, const std::string& file, const Canvas& canvas, const std::string& group);
    void WriteImage(const std::string& name, const ImageEntry& entry);
    void PackGroup(const std::string& group, const std::vector<const PendingTexture*>& textures);

    std::filesystem::path Prepare(const std::string& file);
    void WriteBytes(const std::string& file, const std::vector<uint8_t>& bytes);
    void AddSound(const std::string& name, const std::string& file, SoundGroup group, bool loop, int volume);

    std::filesystem::path root_;
    LuaScript script_;
    std::vector<PendingTexture> textures_;
    std::vector<PendingImage> images_;
};

}  // namespace contentgen
