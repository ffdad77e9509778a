// What the engine's units share once the core has started them: the platform services, the
// program and user folders, the user file system and the z-buffer flag. The core sets them
// during start-up and clears them at shutdown; it sits on top of the units it starts, and they
// read their context here instead of reaching back up to it.
#pragma once

#include "platform.h"

#include <memory>
#include <string>

namespace vorn_engine {

class FileSystem;

// Null before the core creates the services and after shutdown.
platform::Window* GetWindow();
platform::Input* GetInput();
platform::Timer* GetTimer();
platform::Graphics* GetGraphics();

// Folders, each with a trailing '/' for the program folder and none for the user folder.
const std::string& GetUserFolder();
const std::string& GetProgramFolder();
// Rooted at the user folder; empty before start-up has settled that folder.
const std::shared_ptr<FileSystem>& GetUserFileSystem();
// Always false: nothing switches the z-buffer on, so the scene sorts by depth itself.
bool IsZBufferEnabled();

// Set by the core.
void SetPlatformServices(const platform::Services& services);
void SetContextProgramFolder(const std::string& folder);
void SetContextUserFolder(const std::string& folder, std::shared_ptr<FileSystem> files);

}  // namespace vorn_engine
