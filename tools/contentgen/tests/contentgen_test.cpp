// Runs the built contentgen into temporary folders and checks what it wrote
// the way the game will read it: SDL_image, Lua 5.1 and SDL_mixer.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <lua.hpp>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art.h"

namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the six X's inside the string itself, so the pattern must be writable and holds
// the real path afterwards. The folder stays until the caller removes it.
fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "contentgen_test_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Single quotes keep spaces and other shell characters literal. The string itself must not hold a
// single quote, which would end the quoting early.
std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Passes the output folder as the only argument. The result is the raw status of std::system, so
// callers compare it with 0 and don't read it as an exit code.
int RunGenerator(const fs::path& out) {
    return std::system((Quote(CONTENTGEN_EXE) + " " + Quote(out.string())).c_str());
}

// In one read: byte by byte, the unoptimised test code took minutes over all the files.
std::vector<uint8_t> ReadBytes(const fs::path& p) {
    // Opening at the end makes tellg give the file's size, and the seek back is needed before the
    // read.
    std::ifstream in(p, std::ios::binary | std::ios::ate);
    // A file that can't be opened comes back as empty, which callers notice through their size
    // checks.
    if (!in) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Paths are relative to the root so that the listings of two different folders can be compared
// directly. Only regular files are listed, so an empty folder leaves no trace.
std::set<std::string> RelativeFiles(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files.insert(fs::relative(e.path(), root).string());
    return files;
}

// A decoded picture as 0xAARRGGBB texels.
struct Picture {
    // A width of 0 marks a picture that failed to decode; tests check for it before they read
    // texels.
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    // Rows lie end to end without gaps. There is no bounds check, so callers must stay inside w by
    // h.
    uint32_t At(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
    int AlphaAt(int x, int y) const { return int(At(x, y) >> 24); }
    // Largest alpha inside a rectangle.
    int MaxAlpha(int x, int y, int rw, int rh) const {
        // An empty rectangle gives 0, the same as a fully transparent one. The rectangle must lie
        // inside the picture.
        int m = 0;
        for (int j = y; j < y + rh; ++j)
            for (int i = x; i < x + rw; ++i) m = std::max(m, AlphaAt(i, j));
        return m;
    }
};

// Returns an empty Picture when the file is missing or can't be decoded, and leaves it to the
// caller to fail the test.
Picture Decode(const fs::path& p) {
    Picture pic;
    SDL_Surface* loaded = IMG_Load(p.string().c_str());
    if (!loaded) return pic;
    // Files decode to various pixel formats. Converting to one format lets the tests compare whole
    // texels as numbers, and a picture without alpha comes out opaque.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    pic.w = argb->w;
    pic.h = argb->h;
    // A surface's rows may be padded, so pitch can exceed four bytes per texel. Copying row by row
    // drops that padding and keeps px dense.
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        pic.px.insert(pic.px.end(), row, row + argb->w);
    }
    SDL_FreeSurface(argb);
    return pic;
}

// The Lua state the engine would build: vorn_engine.lua run with the program
// folder as the current directory, which pulls in gen_resources.lua.
class Lua {
    // Runs "return expr" and reads the result with read().
    template <typename F>
    auto Eval(const std::string& expr, F read) {
        // On an error the message lies on top of the stack. The failure is recorded and a nil is
        // pushed, so read() still finds a value: Number then gives 0 and String gives "<nil>".
        if (luaL_dostring(L_.get(), ("return " + expr).c_str()) != 0) {
            ADD_FAILURE() << expr << ": " << lua_tostring(L_.get(), -1);
            lua_pushnil(L_.get());
        }
        // The value is read before it is popped, because a string from lua_tostring is only sure
        // to live while it is on the stack. So read() must return a copy, as String does.
        auto v = read();
        lua_pop(L_.get(), 1);
        return v;
    }

public:
    // The current directory belongs to the whole process, so it is changed only while the script
    // runs and is put back before the result is looked at.
    explicit Lua(const fs::path& program_dir) : L_(luaL_newstate(), lua_close) {
        luaL_openlibs(L_.get());
        const fs::path old = fs::current_path();
        fs::current_path(program_dir);
        const int rc = luaL_dofile(L_.get(), VORN_ENGINE_LUA);
        fs::current_path(old);
        // The text stays empty on success. Tests assert that first, since after a failed load the
        // tables they ask for may be absent.
        if (rc != 0) error_ = lua_tostring(L_.get(), -1);
    }
    const std::string& Error() const { return error_; }

    // Value of a Lua expression.
    double Number(const std::string& expr) {
        // A nil or other value that isn't numeric reads as 0, so a missing field looks the same as
        // a stored 0.
        return Eval(expr, [&] { return lua_tonumber(L_.get(), -1); });
    }
    std::string String(const std::string& expr) {
        // Lua counts numbers as strings here, so a group number 2 arrives as "2". Booleans and
        // tables give "<nil>", which is why tests wrap those in tostring() or type().
        return Eval(expr,
                    [&] { return std::string(lua_isstring(L_.get(), -1) ? lua_tostring(L_.get(), -1) : "<nil>"); });
    }
    int Int(const std::string& expr) { return int(Number(expr)); }
    // Keys of a global table of string keys.
    std::vector<std::string> Keys(const std::string& table) {
        // lua_next takes the key from the stack and pushes the next key and its value. Popping
        // only the value leaves the key for the next step. The keys must be strings: lua_tostring
        // would turn a number key into a string in place and upset the walk.
        std::vector<std::string> keys;
        lua_getglobal(L_.get(), table.c_str());
        lua_pushnil(L_.get());
        while (lua_next(L_.get(), -2)) {
            lua_pop(L_.get(), 1);
            keys.push_back(lua_tostring(L_.get(), -1));
        }
        // The last lua_next has already taken the key, so just the table is left to pop.
        lua_pop(L_.get(), 1);
        return keys;
    }

private:
    // Closing the state goes with the object, so strings handed out must be copies, as those of
    // String and Keys are.
    std::unique_ptr<lua_State, decltype(&lua_close)> L_;
    std::string error_;
};

// Builds text such as IMAGES["img_tile_0"], to which callers append a field or an index before
// evaluating it. The name is not escaped, so it must hold no quote or backslash.
std::string Entry(const std::string& table, const std::string& name) { return table + "[\"" + name + "\"]"; }

// The engine's paths use backslashes.
fs::path Local(const fs::path& root, std::string data_path) {
    // For example, gfx\back\a.png becomes gfx/back/a.png below the root.
    std::replace(data_path.begin(), data_path.end(), '\\', '/');
    return root / data_path;
}

// Top-left of frame n of a sheet, stepped the way the engine's sprites step it.
std::pair<int, int> FramePosition(int x, int y, int w, int h, int sheet_w, int n) {
    // The first row starts at x, but later rows start at the sheet's left edge. With a sheet 256
    // wide, frames 64 wide and x = 128, the first row holds two frames. Frame 3 would land at 320,
    // past 192, so n drops to 1 and the frame lies at 64, one row down.
    const int columns = std::max(1, sheet_w / w);
    int fx = x + n * w, fy = y;
    if (fx > sheet_w - w) {
        n -= (sheet_w - x) / w;
        fx = n % columns * w;
        fy = y + (n / columns + 1) * h;
    }
    return {fx, fy};
}

// What the build generated for the program folder: a run of the generator costs as much as
// the rest of these tests together, so only the repeat run makes one.
class ContentgenTest : public ::testing::Test {
protected:
    // The folder is tested for existence first, because is_empty throws on a path that doesn't
    // exist.
    static void SetUpTestSuite() {
        dir_ = CONTENTGEN_OUTPUT;
        status_ = fs::is_directory(dir_) && !fs::is_empty(dir_) ? 0 : -1;
    }
    // A fatal failure in SetUp skips the test body, so no test goes on to read a folder without
    // content.
    void SetUp() override { ASSERT_EQ(status_, 0) << "the build generated no content in " << dir_; }

    // The decoded texture of an IMAGES entry, given as a Lua expression.
    // Many images share an atlas page: each page is decoded once.
    static const Picture& TextureOf(Lua& lua, const std::string& img) {
        // The cache lasts for the whole process and is shared by the tests. References into a
        // std::map stay valid as more pages are added, so callers may hold one while asking for
        // another. A failed decode is kept too, as an empty picture.
        static std::map<fs::path, Picture> decoded;
        // Two lookups lead to the file: the image names its texture, and the TEXTURES entry of
        // that name gives the path.
        const fs::path file = Local(dir_, lua.String(Entry("TEXTURES", lua.String(img + ".tex")) + ".file"));
        auto found = decoded.find(file);
        if (found == decoded.end()) found = decoded.emplace(file, Decode(file)).first;
        return found->second;
    }

    static fs::path dir_;
    static int status_;
};

fs::path ContentgenTest::dir_;
int ContentgenTest::status_ = -1;

TEST_F(ContentgenTest, SecondRunWritesTheSameBytes) {
    const fs::path again = MakeTempDir();
    ASSERT_EQ(RunGenerator(again), 0);
    // Comparing the sets of names catches files that only the second run wrote, which the loop
    // over the first run's files would miss.
    const auto files = RelativeFiles(dir_);
    EXPECT_EQ(files, RelativeFiles(again));
    for (const std::string& f : files) EXPECT_TRUE(ReadBytes(dir_ / f) == ReadBytes(again / f)) << f << " differs";
    fs::remove_all(again);
}

TEST_F(ContentgenTest, PicturesDecodeWithTheirSizes) {
    // Pictures that keep a file of their own.
    const struct {
        const char* file;
        int w, h;
        bool see_through;  // has transparent pixels
    } cases[] = {
        {"gfx/test_picture.png", 256, 256, false}, {"gfx/gem_sheet.png", 256, 128, true},
        {"gfx/panel.png", 512, 384, true},         {"gfx/backdrop.jpg", 1024, 768, false},
    };
    // The size assertions come first and also guarantee that there are texels for minmax_element,
    // whose results are dereferenced.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Picture p = Decode(dir_ / c.file);
        ASSERT_EQ(p.w, c.w);
        ASSERT_EQ(p.h, c.h);
        // The comparison looks at alpha alone, so lo and hi are the most transparent and the most
        // opaque texels, whatever their colours. Each picture needs a fully opaque texel, and a
        // fully transparent one exactly when the case says so.
        const auto [lo, hi] =
            std::minmax_element(p.px.begin(), p.px.end(), [](uint32_t a, uint32_t b) { return (a >> 24) < (b >> 24); });
        EXPECT_EQ(*hi >> 24, 255u);
        EXPECT_EQ(*lo >> 24 == 0, c.see_through);
    }
}

TEST_F(ContentgenTest, SmallPicturesOfAGroupShareAtlasPages) {
    Lua lua(dir_);
    ASSERT_EQ(lua.Error(), "");
    // Pictures drawn together on one screen: the GUI sample's, the cursors, the board's pieces,
    // the main menu's and the map's panels.
    const struct {
        const char* image;
        const char* group;
    } cases[] = {{"img_button_normal", "0"}, {"img_checkbox_on", "0"}, {"img_tile_0", "0"},
                 {"img_border_u", "0"},      {"img_a2_main", "2"},     {"img_a2_button_hover", "2"},
                 {"img_a3_info_window", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        const std::string tex = lua.String(Entry("IMAGES", c.image) + ".tex");
        // rfind with position 0 can match only at the start, so this asks whether the name begins
        // with the prefix.
        EXPECT_EQ(tex.rfind("tex_atlas_", 0), 0u) << tex;
        EXPECT_EQ(lua.String(Entry("TEXTURES", tex) + ".group"), c.group);
    }
    // A board cell's tile and chip are drawn one after the other.
    EXPECT_EQ(lua.String(Entry("IMAGES", "img_chip_plain_0") + ".tex"),
              lua.String(Entry("IMAGES", "img_tile_0") + ".tex"));
    for (const std::string& name : lua.Keys("TEXTURES")) {
        if (name.rfind("tex_atlas_", 0) != 0) continue;
        SCOPED_TRACE(name);
        // TextureOf expects an expression with a tex field. A page is named directly here, so a
        // small table made on the spot takes the place of an IMAGES entry.
        const Picture& page = TextureOf(lua, "({tex = '" + name + "'})");
        ASSERT_GT(page.w, 0);
        EXPECT_EQ(page.w & (page.w - 1), 0) << "width not a power of two";
        EXPECT_EQ(page.h & (page.h - 1), 0) << "height not a power of two";
        EXPECT_LE(std::max(page.w, page.h), 1024);
    }
}

TEST_F(ContentgenTest, BackgroundPicturesKeepGroupsNoScreenLoads) {
    // A screen loads and unloads the group of its number (1 to 50): a background's pictures
    // there would load with the screen and leave with it while their level shows.
    Lua lua(dir_);
    ASSERT_EQ(lua.Error(), "");
    std::set<std::string> back_groups, other_groups;
    for (const std::string& name : lua.Keys("TEXTURES")) {
        const std::string group = lua.String(Entry("TEXTURES", name) + ".group");
        // The path is compared as the engine stores it, with backslashes, before Local would turn
        // them.
        const bool back = lua.String(Entry("TEXTURES", name) + ".file").rfind("gfx\\back\\", 0) == 0;
        (back ? back_groups : other_groups).insert(group);
        if (!back) continue;
        // Groups are read as text, so they are turned into numbers for the range check. Both ends
        // of the range, 1 and 50, are refused.
        const int number = std::atoi(group.c_str());
        EXPECT_FALSE(number >= 1 && number <= 50) << name << " is in screen group " << group;
    }
    // Without any background the checks above and below would pass without having tested a thing.
    ASSERT_FALSE(back_groups.empty());
    // Group 0 is always loaded: the white mask square serves every screen.
    back_groups.erase("0");
    // Apart from group 0, no group may mix backgrounds with other pictures, or loading one kind
    // would bring in the other.
    for (const std::string& group : back_groups) EXPECT_EQ(other_groups.count(group), 0u) << "group " << group;
}

TEST_F(ContentgenTest, TestPictureHasItsMarkerColours) {
    using namespace contentgen::art;
    const Picture p = Decode(dir_ / "gfx/test_picture.png");
    ASSERT_EQ(p.w, kTestSize);
    // inner is the middle of a marker that sits right inside the frame, and far is its mirror
    // image from the opposite edge. Together they reach all four corner markers.
    const int inner = kTestFrameWidth + kTestMarkerSize / 2, far = kTestSize - 1 - inner, mid = kTestSize / 2;
    const struct {
        int x, y;
        uint32_t colour;
    } cases[] = {
        {0, 0, kTestFrame},
        {kTestSize - 1, mid, kTestFrame},
        {mid, mid, kTestCircle},
        {mid + kTestCircleRadius - 2, mid, kTestCircle},
        {inner, inner, kTestMarkers[0]},
        {far, inner, kTestMarkers[1]},
        {inner, far, kTestMarkers[2]},
        {far, far, kTestMarkers[3]},
    };
    // The colours are compared exactly, which works because PNG keeps texels without loss.
    for (const auto& c : cases) EXPECT_EQ(p.At(c.x, c.y), c.colour) << "at " << c.x << "," << c.y;
}

TEST_F(ContentgenTest, FontSheetsMatchTheirDescriptors) {
    Lua lua(dir_);
    ASSERT_EQ(lua.Error(), "");
    for (const std::string font : {"font_main", "font_title"}) {
        SCOPED_TRACE(font);
        const std::string f = Entry("FONTS", font);
        const std::string img = Entry("IMAGES", lua.String(f + ".image"));
        const int n = lua.Int(f + ".num_symbols"), fw = lua.Int(f + ".fw"), fh = lua.Int(f + ".fh");
        EXPECT_GT(n, 200);
        // Both tables need one entry per glyph, or the lookups by glyph number would run past
        // their end.
        EXPECT_EQ(lua.Int("#" + f + ".w"), n);
        EXPECT_EQ(lua.Int("#" + f + ".k"), n);
        EXPECT_EQ(lua.Int(img + ".frames"), n);
        EXPECT_EQ(lua.Int(img + ".w"), fw);
        EXPECT_EQ(lua.Int(img + ".h"), fh);

        const Picture& sheet = TextureOf(lua, img);
        ASSERT_GE(sheet.w, fw);
        const int columns = sheet.w / fw;
        // The division rounds up so that a part-filled last row counts: 220 glyphs in 16 columns
        // need (220 + 15) / 16 = 14 rows.
        ASSERT_GE(sheet.h, (n + columns - 1) / columns * fh) << "sheet too short for its glyphs";
        // Cells are counted from the texture's own corner, not from the image's x and y, so a font
        // sheet has to start at the top left of its texture.
        auto cell_alpha = [&](int g) {
            const auto [x, y] = FramePosition(0, 0, fw, fh, sheet.w, g);
            return sheet.MaxAlpha(x, y, fw, fh);
        };
        EXPECT_EQ(cell_alpha(0), 0) << "glyph 0 must be blank";
        EXPECT_EQ(cell_alpha(lua.Int(f + ".char_map[32]")), 0) << "space must be blank";
        for (int code : {int('A'), int('g'), int('~'), 0xE9 /* e acute */, 0x20AC /* euro */}) {
            const int g = lua.Int(f + ".char_map[" + std::to_string(code) + "]");
            // A code missing from char_map reads as 0, the blank glyph, so a result above 0 also
            // proves that the code is mapped.
            ASSERT_GT(g, 0) << code;
            ASSERT_LT(g, n) << code;
            EXPECT_GT(cell_alpha(g), 200) << "no ink for " << code;
        }
        // Glyph numbers count from 0 but the Lua arrays w and k count from 1, hence the + 1. The
        // advance is the glyph's w less its k.
        auto advance = [&](char c) {
            const std::string g = std::to_string(lua.Int(f + ".char_map[" + std::to_string(int(c)) + "]") + 1);
            return lua.Int(f + ".w[" + g + "]") - lua.Int(f + ".k[" + g + "]");
        };
        // A wide letter must advance further than a narrow one, which fails if each glyph were
        // given the same width.
        EXPECT_GT(advance('W'), advance('i'));
        EXPECT_GT(advance('i'), 0);
    }
}

TEST_F(ContentgenTest, EveryDescriptorPointsAtSomethingThatExists) {
    Lua lua(dir_);
    ASSERT_EQ(lua.Error(), "");
    for (const std::string& name : lua.Keys("IMAGES")) {
        SCOPED_TRACE(name);
        const std::string img = Entry("IMAGES", name);
        const Picture& tex = TextureOf(lua, img);
        // This covers both a missing file and one that doesn't decode, since Decode gives width 0
        // for either.
        ASSERT_GT(tex.w, 0) << "texture missing or undecodable";
        const int x = lua.Int(img + ".x"), y = lua.Int(img + ".y"), w = lua.Int(img + ".w"), h = lua.Int(img + ".h");
        const int frames = lua.Int(img + ".frames");
        ASSERT_GE(frames, 1);
        int ink = 0;
        for (int f = 0; f < frames; ++f) {
            const auto [fx, fy] = FramePosition(x, y, w, h, tex.w, f);
            // Must stay ahead of MaxAlpha, which reads texels without a bounds check.
            ASSERT_TRUE(fx >= 0 && fy >= 0 && fx + w <= tex.w && fy + h <= tex.h)
                << "frame " << f << " off the texture";
            // One frame with ink is enough: the frames after are only checked to lie on the texture.
            if (ink == 0) ink = tex.MaxAlpha(fx, fy, w, h);
        }
        EXPECT_GT(ink, 0) << "every frame is empty";
    }
    for (const std::string& name : lua.Keys("NODES")) {
        const std::string node = Entry("NODES", name);
        EXPECT_EQ(lua.Int(node + ".node_data.hscale"), 1) << name;
        // Plain nodes draw nothing of their own and name no image.
        if (lua.String(node + ".image") == "<nil>") continue;
        // String can't return a table, so Lua is asked for the type of the entry; "nil" would mean
        // the node names an image that doesn't exist.
        EXPECT_EQ(lua.String("type(" + Entry("IMAGES", lua.String(node + ".image")) + ")"), "table") << name;
        // Frames count from 0, so the counter's fourth value must stay below the frame count: a
        // sheet of 8 frames allows 7 at most.
        const std::string counter = lua.String(node + ".counter");
        if (counter != "<nil>") {
            EXPECT_LT(lua.Int(Entry("COUNTER", counter) + "[4]"),
                      lua.Int(Entry("IMAGES", lua.String(node + ".image")) + ".frames"))
                << "counter runs past the sheet";
        }
    }
    for (const std::string name : {"cursor_menu", "cursor_hand"}) {
        SCOPED_TRACE(name);
        const std::string node = Entry("NODES", lua.String(Entry("CURSOR", name) + ".node"));
        const std::string img = Entry("IMAGES", lua.String(node + ".image"));
        const Picture& p = TextureOf(lua, img);
        ASSERT_GT(p.w, 0);
        // The image may lie anywhere in its texture (an atlas page).
        const int x = lua.Int(img + ".x"), y = lua.Int(img + ".y");
        // The hot spot is measured from the image's corner, so the image's place in the texture is
        // added before the texel is read.
        EXPECT_GT(p.AlphaAt(x + lua.Int(img + ".hot_spot[1]"), y + lua.Int(img + ".hot_spot[2]")), 0)
            << "hot spot misses the pointer";
        // The image's last texel must be clear, so a cursor drawn as a filled block fails.
        EXPECT_EQ(p.AlphaAt(x + lua.Int(img + ".w") - 1, y + lua.Int(img + ".h") - 1), 0);
    }
    for (const std::string& name : lua.Keys("SOUNDS"))
        EXPECT_TRUE(fs::is_regular_file(Local(dir_, lua.String(Entry("SOUNDS", name) + "[1]")))) << name;
}

// Reads a little-endian number of up to four bytes, starting from the highest: 44 AC 00 00 gives
// 0xAC44, which is 44100. There is no bounds check, so the caller must know that at + bytes fits.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + size_t(i)];
    return v;
}

TEST_F(ContentgenTest, SoundsAreAudibleMonoWavs) {
    const struct {
        const char* name;
        int group;
        bool loop;
    } cases[] = {{"snd_click", 0, false}, {"snd_hover", 0, false}, {"snd_whoosh", 0, false},
                 {"snd_chime", 0, false}, {"snd_error", 0, false}, {"mus_ambience", 1, true}};
    Lua lua(dir_);
    ASSERT_EQ(lua.Error(), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string s = Entry("SOUNDS", c.name);
        // A SOUNDS entry is a plain array: the file first, then the group, then the loop flag.
        EXPECT_EQ(lua.Int(s + "[2]"), c.group);
        EXPECT_EQ(lua.String("tostring(" + s + "[3])"), c.loop ? "true" : "false");
        const std::vector<uint8_t> b = ReadBytes(Local(dir_, lua.String(s + "[1]")));
        // The fixed offsets below lie within the 44 header bytes, so a shorter file has to stop
        // here.
        ASSERT_GT(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        // The RIFF size leaves out the tag and the size field themselves, which are 8 bytes.
        EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(Le(b, 20, 2), 1u);      // PCM
        EXPECT_EQ(Le(b, 22, 2), 1u);      // mono
        EXPECT_EQ(Le(b, 24, 4), 44100u);  // rate
        EXPECT_EQ(Le(b, 34, 2), 16u);     // bits
        EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        // The samples must fill the rest of the file, with no chunk after them, so the loop below
        // can read from byte 44 to the end.
        ASSERT_EQ(Le(b, 40, 4), b.size() - 44);

        std::vector<int> v;
        // The cast to int16_t restores the sign: bytes FF FF read as 65535 and become -1.
        for (size_t i = 44; i + 1 < b.size(); i += 2) v.push_back(int16_t(Le(b, i, 2)));
        int peak = 0, largest_step = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            peak = std::max(peak, std::abs(v[i]));
            // The first sample has none before it, so steps are measured from the second on.
            if (i) largest_step = std::max(largest_step, std::abs(v[i] - v[i - 1]));
        }
        EXPECT_GT(peak, 8000) << "too quiet";
        EXPECT_LT(peak, 32767) << "clipped";
        if (c.loop) {
            // When the sound repeats, the last sample is followed by the first. That jump passes
            // if the sound itself makes one at least as large somewhere inside.
            EXPECT_LE(std::abs(v.front() - v.back()), largest_step) << "audible seam at the loop point";
        }
    }
}

TEST_F(ContentgenTest, ThemeIsAModuleSdlMixerPlays) {
    const fs::path file = dir_ / "music/theme.mod";
    const std::vector<uint8_t> b = ReadBytes(file);
    // The header is 1084 bytes: a 20-byte title, 31 sample records of 30 bytes, the song length,
    // one more byte, 128 order entries and the 4-byte tag.
    ASSERT_GT(b.size(), 1084u);
    EXPECT_EQ(std::string(b.begin() + 1080, b.begin() + 1084), "M.K.");
    const int song_length = b[950];
    ASSERT_GE(song_length, 1);
    // The order table may name a pattern many times, so the count comes from the highest number
    // used: an order of 0, 1, 0, 2 means three patterns.
    const int patterns = *std::max_element(b.begin() + 952, b.begin() + 952 + song_length) + 1;
    size_t sample_bytes = 0;
    // Lengths are big-endian and count 16-bit words, hence the doubling: bytes 01 00 are 256
    // words, or 512 bytes.
    for (int i = 0; i < 31; ++i) sample_bytes += 2 * (size_t(b[20 + 30 * i + 22]) << 8 | b[20 + 30 * i + 23]);
    // A pattern is 64 rows of 4 channels at 4 bytes each, so 1024 bytes. Any missing or surplus
    // byte in the file breaks the sum.
    EXPECT_EQ(b.size(), 1084 + size_t(patterns) * 1024 + sample_bytes);

    // Has to be set before SDL_Init picks a driver. The dummy driver lets the test run on a
    // machine without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    Mix_Music* music = Mix_LoadMUS(file.string().c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MOD);
    // Listens to the mixed output: a module that loads but plays silence fails.
    std::atomic<int> peak{0};
    // The callback runs on SDL's audio thread while the test reads the peak, so the peak is
    // atomic. Only the callback writes to it once it is installed, so its separate load and store
    // lose nothing. Reading int16_t matches MIX_DEFAULT_FORMAT.
    Mix_SetPostMix(
        [](void* udata, Uint8* stream, int len) {
            auto& p = *static_cast<std::atomic<int>*>(udata);
            const auto* s = reinterpret_cast<const int16_t*>(stream);
            for (int i = 0; i < len / 2; ++i) p = std::max(p.load(), std::abs(int(s[i])));
        },
        &peak);
    EXPECT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
    // Polls every 20 ms and stops as soon as the peak reaches 1000; a silent module ends the wait
    // after about 3 seconds.
    for (int waited = 0; waited < 3000 && peak < 1000; waited += 20) SDL_Delay(20);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_GE(peak, 1000) << "the module plays silence";
    Mix_HaltMusic();
    // The callback holds a pointer to the local peak, so it is removed before the test returns.
    // The music is freed while the mixer is still open.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
