// The milestones' screenshots written as PNG files into the build tree.
#include "milestone_shot.h"

#include "image_decode.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace milestone_shot {

bool Keep(const std::string& name, int width, int height, const std::vector<uint32_t>& pixels) {
    const std::filesystem::path folder(QUORVANE_MILESTONE_DIR);
    std::error_code error;
    // Returns false for a folder that already exists, without setting the error, so only the error
    // is tested below.
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / (name + ".png")).string();
    // The size tests run before the bare pointer is handed over: 1024 by 768 needs exactly 786432
    // pixels. The cast keeps the product from overflowing int.
    if (error || width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height ||
        !platform::WritePng(path, width, height, pixels.data())) {
        std::cerr << "milestone " << name << " not kept in " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace milestone_shot
