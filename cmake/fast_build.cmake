# Build speed: ccache when installed, sources compiled in batches (unity builds) and the
# heavy library headers precompiled once for every target.

find_program(QUORVANE_CCACHE ccache)
if(QUORVANE_CCACHE)
  # Precompiled headers change their macros' values and times; ccache must not count those.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${QUORVANE_CCACHE})
endif()

option(QUORVANE_UNITY "Compile each target's sources in batches" OFF)
set(CMAKE_UNITY_BUILD ${QUORVANE_UNITY})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)

# SDL2 and SDL2_mixer pkg-config flags define these for some targets; a precompiled header is only
# used by sources that define the same, so every source does.
add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
# The same for -pthread, which clang records in a precompiled header and checks on each use.
add_compile_options(-pthread)

# The headers most sources include; each target reuses the one precompiled copy.
add_library(quorvane_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/pch.cpp)
target_precompile_headers(quorvane_pch PRIVATE
  <boost/format.hpp> <algorithm> <functional> <map> <memory> <string> <unordered_map> <vector>)

# Every library and executable of the project: precompiled headers and compile options.
function(quorvane_use_pch target)
  target_precompile_headers(${target} REUSE_FROM quorvane_pch)
endfunction()
