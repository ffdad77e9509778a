#include "keep_loaded.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

namespace platform {

void KeepLibrariesLoaded(const char* part) {
    struct Search {
        const char* part;
        std::vector<std::string> paths;
    } search{part, {}};
    // The walk holds the loader's list lock, and dlopen takes the loader's own lock: opening from
    // inside the walk takes the two in the order opposite to a load on another thread, and both
    // wait for ever. So the walk only collects the paths.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, s->part)) s->paths.emplace_back(info->dlpi_name);
            return 0;
        },
        &search);
    for (const std::string& path : search.paths) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace platform
