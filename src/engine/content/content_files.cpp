/*
 * Finds, reads and parses files below the running application's content folder. `ParseContentFile`
 * builds on `ReadContentFile`, which first asks `ContentFileExists`, so a name refused there can't
 * be read or parsed either.
 */
#include "engine/content/content_files.h"

#include <filesystem>

#include "engine/platform/file_system.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string FullPath(std::string_view file) { return Application::Current().ContentFolder() + "/" + std::string(file); }

}  // namespace

bool ContentFileExists(const std::string& file) {
    std::error_code ignored;
    // Two dots in a row are refused anywhere in the name, even in "a..b.json". The error code
    // turns a failed lookup into false instead of an exception.
    return file.find("..") == std::string::npos && fs::is_regular_file(FullPath(file), ignored);
}

std::string ReadContentFile(const std::string& file) {
    if (!ContentFileExists(file)) throw ContentError(FullPath(file) + ": no such file");
    try {
        return DiskFileSystem().Read(FullPath(file)).value_or("");
    } catch (const FileError& error) {
        // Callers then have a single exception type to catch for content that can't be used.
        throw ContentError(error.what());
    }
}

Json ParseContentFile(const std::string& file) {
    // Stays outside the `try`, as its errors already name the file; the parser's don't.
    const std::string text = ReadContentFile(file);
    try {
        return Json::Parse(text);
    } catch (const ContentError& error) {
        throw ContentError(file + ": " + error.what());
    }
}

std::vector<std::string> ContentFilesIn(std::string_view folder) {
    // The length of the content folder and its slash. Cutting it off turns "root/maps/a.json" into
    // "maps/a.json", a name that `ReadContentFile` takes.
    const size_t prefix = FullPath("").size();
    std::vector<std::string> files;
    std::error_code ignored;
    // A folder that can't be opened gives an empty list.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(FullPath(folder), ignored)) {
        if (entry.is_regular_file()) files.push_back(entry.path().string().substr(prefix));
    }
    // Directory iteration has no specified order, so the list would otherwise vary between
    // machines.
    std::ranges::sort(files);
    return files;
}

}  // namespace engine
