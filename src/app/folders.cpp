/*
 * Works out the default content and data folders from the program's own path and the environment,
 * and throws `UsageError` naming the option to use instead.
 */
#include "app/folders.h"

#include <cstdlib>
#include <filesystem>

#include "app/command_line.h"

namespace fs = std::filesystem;

std::string DefaultContentFolder() {
    std::error_code ignored;
    // An unreadable link gives an empty path, which skips the loop. The root folder is itself
    // checked before the climb ends.
    for (fs::path place = fs::read_symlink("/proc/self/exe", ignored); place.has_relative_path();) {
        place = place.parent_path();
        if (fs::exists(place / "content/game.json", ignored)) return place / "content";
    }
    throw UsageError("no content folder near the program; name one with --content");
}

std::string DefaultDataFolder() {
    // A relative XDG path is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "holdfire";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/holdfire";
    throw UsageError("no home folder to save in; name one with --data-dir");
}
