// Reads the game's debug state file, one "key values..." line at a time.
#include "game_state_file.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {
// Far more than any step takes on two busy cores, and within ctest's limit for a test.
constexpr auto await_bound = std::chrono::seconds(120);
// Frames an act's effect may take to show in the state, and how often the act is made.
constexpr int act_frames = 60, act_attempts = 3;
}  // namespace

// Whatever `folder` held before is deleted, so each call starts from a fresh copy. `exe` has to
// sit directly in the program's folder, since its parent is what gets copied and the result is
// `folder` plus its bare file name.
std::filesystem::path CopyProgramWritingState(const std::filesystem::path& exe, const std::filesystem::path& folder,
                                              const std::string& lines) {
    std::filesystem::remove_all(folder);
    std::filesystem::copy(exe.parent_path(), folder, std::filesystem::copy_options::recursive);
    // Appended, so these lines run after the script's own. The leading newline keeps them off a
    // last line that has no line end, and the temporary stream closes with the statement, before a
    // caller can start the program.
    std::ofstream(folder / "vorn_game.lua", std::ios::app)
        << "\ndebug.state_file = \"" << kStateFile << "\"\n" << lines << "\n";
    return folder / exe.filename();
}

bool ReadState(const std::filesystem::path& file, GameState* state) {
    std::ifstream in(file);
    std::string line;
    // The 6 below is the length of "frame ". On this early return `*state` keeps what it had, as
    // parsing fills a local that is copied out only at the end.
    if (!std::getline(in, line) || line.rfind("frame ", 0) != 0) return false;
    GameState s;
    s.frame = std::atoi(line.c_str() + 6);
    while (std::getline(in, line)) {
        s.body += line + "\n";
        std::istringstream words(line);
        std::string key;
        words >> key;
        // A second stream over the same words leaves `words` just past the key for the typed reads
        // below.
        std::istringstream rest(line.substr(key.size()));
        for (std::string w; rest >> w;) {
            // emplace keeps the first word and ignores later ones, while a name=value word
            // overwrites: "minigame tip=1" gives values["minigame"] = "tip=1" and
            // values["minigame.tip"] = "1".
            s.values.emplace(key, w);
            if (const size_t eq = w.find('='); eq != std::string::npos) s.values[key + "." + w.substr(0, eq)] = w.substr(eq + 1);
        }
        if (key == "step") words >> s.step;
        if (key == "screens")
            for (int n; words >> n;) s.screens.push_back(n);
        if (key == "element") {
            std::string name;
            Point p;
            words >> name >> p.x >> p.y;
            s.elements[name] = p;
        }
        // True only when both coordinates parse.
        if (key == "figure") s.has_figure = static_cast<bool>(words >> s.figure.x >> s.figure.y);
        if (key == "cell") {
            Cell c;
            words >> c.at.x >> c.at.y >> c.kind >> c.column >> c.row;
            s.cells.push_back(c);
        }
        if (key == "chain")
            for (Point p; words >> p.x >> p.y;) s.chain.push_back(p);
    }
    if (s.step == "-") s.step.clear();
    *state = s;
    return true;
}

::testing::AssertionResult AwaitState(const std::filesystem::path& file, const std::string& what,
                                      const std::function<bool(const GameState&)>& ready, GameState* state) {
    const auto end = std::chrono::steady_clock::now() + await_bound;
    GameState last;
    for (;;) {
        GameState now;
        if (ReadState(file, &now)) {
            // Kept across failed reads, so a timeout can still quote the last state that was
            // readable.
            last = now;
            if (ready(last)) {
                if (state) *state = last;
                return ::testing::AssertionSuccess();
            }
        }
        // Checked after the read, so the file is read at least once however late the thread runs.
        if (std::chrono::steady_clock::now() > end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (state) *state = last;
    // The frame is still the default -1 when no read succeeded.
    if (last.frame < 0) return ::testing::AssertionFailure() << "waited for " << what << "; no state file " << file;
    return ::testing::AssertionFailure() << "waited for " << what << "; the state file last said:\nframe "
                                         << last.frame << "\n" << last.body;
}

::testing::AssertionResult ActUntil(const std::filesystem::path& file, const std::function<void()>& act,
                                    const std::string& what, const std::function<bool(const GameState&)>& ready) {
    for (int attempt = 0; attempt < act_attempts; ++attempt) {
        GameState before, after;
        if (const auto read = AwaitState(file, "a frame", [](const GameState&) { return true; }, &before); !read)
            return read;
        act();
        // Ends the wait on success or once the act has had its frames: made at frame 200, it is
        // given up at 260.
        const auto seen = [&](const GameState& s) { return ready(s) || s.frame >= before.frame + act_frames; };
        if (const auto waited = AwaitState(file, what, seen, &after); !waited) return waited;
        // The wait may have ended on the frame count alone, so `ready` is asked again before the
        // act is repeated.
        if (ready(after)) return ::testing::AssertionSuccess();
    }
    // After the last attempt, one full wait without acting, whose failure quotes the state.
    return AwaitState(file, what, ready);
}

::testing::AssertionResult AwaitFrames(const std::filesystem::path& file, int frames) {
    GameState first;
    if (const auto read = AwaitState(file, "a frame", [](const GameState&) { return true; }, &first); !read) return read;
    // Counted from the first state read here: at frame 100 with `frames` 45, it waits for 145 or
    // later.
    return AwaitState(file, "frame " + std::to_string(first.frame + frames),
                      [&first, frames](const GameState& s) { return s.frame >= first.frame + frames; });
}

std::string ReelAnswer(const GameState& state) {
    const std::string type = state.Value("reel_action");
    if (type == "win_ok") return state.Value("reel_action.ok");
    if (type == "win_yes_no") return state.Value("reel_action.no");
    return std::string();
}
