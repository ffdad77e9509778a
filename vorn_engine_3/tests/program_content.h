// The program's own content in a test's program folder: the generated art, fonts, sounds and
// gen_resources.lua, and the engine script that runs it.
#pragma once

#include <filesystem>

namespace vorn_test {

inline void CopyProgramContent(const std::filesystem::path& program_folder) {
    namespace fs = std::filesystem;
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(QUORVANE_GENERATED_CONTENT_DIR, program_folder, options);
    fs::copy(fs::path(QUORVANE_CONTENT_DIR) / "vorn_engine.lua", program_folder, options);
}

// Every script of the content folder too, as the staged program folder holds them.
inline void CopyAllProgramContent(const std::filesystem::path& program_folder) {
    namespace fs = std::filesystem;
    fs::copy(QUORVANE_CONTENT_DIR, program_folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    CopyProgramContent(program_folder);
}

}  // namespace vorn_test
