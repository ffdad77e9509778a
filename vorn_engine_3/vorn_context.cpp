/*
 * Keeps one process-wide record of the platform services, folders and user file system, which the
 * setters overwrite piece by piece and the getters read on each call.
 */
#include "vorn_context.h"

namespace vorn_engine {

namespace {

struct Context {
    platform::Services services;
    std::string program_folder;
    std::string user_folder;
    std::shared_ptr<FileSystem> user_files;
};

// Built on the first call, so a getter used while another unit's statics are being set up still
// finds a constructed record.
Context& Shared() {
    static Context context;
    return context;
}

}  // namespace

// These pointers carry no ownership; one kept past a later SetPlatformServices may outlive its
// object.
platform::Window* GetWindow() { return Shared().services.window.get(); }
platform::Input* GetInput() { return Shared().services.input.get(); }
platform::Timer* GetTimer() { return Shared().services.timer.get(); }
platform::Graphics* GetGraphics() { return Shared().services.graphics.get(); }

const std::string& GetUserFolder() { return Shared().user_folder; }
const std::string& GetProgramFolder() { return Shared().program_folder; }
const std::shared_ptr<FileSystem>& GetUserFileSystem() { return Shared().user_files; }
bool IsZBufferEnabled() { return false; }

void SetPlatformServices(const platform::Services& services) { Shared().services = services; }

void SetContextProgramFolder(const std::string& folder) { Shared().program_folder = folder; }

void SetContextUserFolder(const std::string& folder, std::shared_ptr<FileSystem> files) {
    Shared().user_folder = folder;
    Shared().user_files = std::move(files);
}

}  // namespace vorn_engine
