#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/json.h"

namespace engine {

/// A `file` is a path inside the content folder, with its ending. No path leads out of the folder.
bool ContentFileExists(const std::string& file);

/// These throw a `ContentError` that names the file.
std::string ReadContentFile(const std::string& file);
Json ParseContentFile(const std::string& file);

/// The files in and below a folder, sorted.
std::vector<std::string> ContentFilesIn(std::string_view folder);

}  // namespace engine
