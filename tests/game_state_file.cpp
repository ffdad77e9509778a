// Reads the game's debug state file, one "key values..." line at a time.
#include "game_state_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

bool ReadState(const std::filesystem::path& file, GameState* state) {
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line) || line.rfind("frame ", 0) != 0) return false;
    GameState s;
    s.frame = std::atoi(line.c_str() + 6);
    while (std::getline(in, line)) {
        s.body += line + "\n";
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "step") words >> s.step;
        if (key == "reel_action") {
            words >> s.reel_action["type"];
            for (std::string w; words >> w;)
                if (const size_t eq = w.find('='); eq != std::string::npos) s.reel_action[w.substr(0, eq)] = w.substr(eq + 1);
        }
        if (key == "element") {
            std::string name;
            Point p;
            words >> name >> p.x >> p.y;
            s.elements[name] = p;
        }
        if (key == "figure") s.has_figure = static_cast<bool>(words >> s.figure.x >> s.figure.y);
        if (key == "cell") {
            Cell c;
            words >> c.at.x >> c.at.y >> c.kind;
            s.cells.push_back(c);
        }
        if (key == "chain")
            for (Point p; words >> p.x >> p.y;) s.chain.push_back(p);
    }
    if (s.step == "-") s.step.clear();
    *state = s;
    return true;
}

std::string ReelAnswer(const GameState& state) {
    const auto field = [&state](const char* key) {
        const auto found = state.reel_action.find(key);
        return found == state.reel_action.end() ? std::string() : found->second;
    };
    if (field("type") == "win_ok") return field("ok");
    if (field("type") == "win_yes_no") return field("no");
    return std::string();
}
