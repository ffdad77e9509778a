// The engine started once on the headless backend in scratch folders, for fuzz targets that
// read saved files from the per-user folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Starts the engine on the first call; the folders go when the process exits.
void start_engine();
// Removes every file of the per-user folder (what earlier inputs left: set-aside copies, saves).
void clear_user_folder();
// Replaces the per-user folder's file name with the bytes.
void write_user_file(const std::string& name, const uint8_t* data, size_t size);
// Replaces the program folder's file name (with its folder) with the bytes.
void write_program_file(const std::string& name, const uint8_t* data, size_t size);

}  // namespace fuzz
