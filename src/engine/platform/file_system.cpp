/*
 * Implements the file interface with POSIX calls, and turns their failures into FileError. Reading
 * and writing share one descriptor-owning class, which retries interrupted calls and carries on
 * after partial ones. A missing file is an empty result for Read and Size and no error for Remove,
 * while other failures throw.
 */
#include "engine/platform/file_system.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void Fail(std::string_view action, const std::string& path) {
    throw FileError(fmt::format("can't {} {}: {}", action, path, std::strerror(errno)));
}

// ENOTDIR means that a parent in the path is not a folder, so the file can't exist either.
bool IsMissing() { return errno == ENOENT || errno == ENOTDIR; }

class DiskFile : public OutputFile {
public:
    DiskFile(int descriptor, std::string path) : _descriptor(descriptor), _path(std::move(path)) {}
    ~DiskFile() override {
        if (_descriptor >= 0) close(_descriptor);
    }

    std::string ReadAll() {
        std::string text;
        char block[16384];
        // Zero is the end of the file. An interrupted read gives -1, which passes both checks and
        // tries again.
        while (const ssize_t count = read(_descriptor, block, sizeof block)) {
            if (count < 0 && errno != EINTR) Fail("read", _path);
            if (count > 0) text.append(block, static_cast<size_t>(count));
        }
        return text;
    }

    void Write(std::string_view bytes) override {
        // One call may take only part: if 4,096 of 10,000 bytes are written, the next round starts
        // with the remaining 5,904.
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", _path);
            if (count > 0) bytes.remove_prefix(static_cast<size_t>(count));
        }
    }

    void Sync() override {
        if (fsync(_descriptor) != 0) Fail("sync", _path);
    }

    void Close() override {
        // The descriptor is forgotten before the result is checked, so the destructor doesn't
        // close it a second time when this throws.
        if (close(std::exchange(_descriptor, -1)) != 0) Fail("close", _path);
    }

private:
    int _descriptor;
    std::string _path;
};

}  // namespace

std::optional<std::string> DiskFileSystem::Read(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // The temporary closes the descriptor at the end of the statement, also when reading throws.
    if (descriptor >= 0) return DiskFile(descriptor, path).ReadAll();
    if (!IsMissing()) Fail("open", path);
    return {};
}

std::optional<uint64_t> DiskFileSystem::Size(const std::string& path) {
    struct stat status = {};
    if (stat(path.c_str(), &status) == 0) return status.st_size;
    if (!IsMissing()) Fail("examine", path);
    return {};
}

std::unique_ptr<OutputFile> DiskFileSystem::Open(const std::string& path, Mode mode) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    const int descriptor = open(path.c_str(), flags, 0644);
    if (descriptor < 0) Fail("create", path);
    return std::make_unique<DiskFile>(descriptor, path);
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void DiskFileSystem::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && !IsMissing()) Fail("remove", path);
}

void DiskFileSystem::CreateFolders(const std::string& path) {
    std::error_code error;
    // Folders that exist already are no error, so callers needn't check first.
    std::filesystem::create_directories(path, error);
    if (error) throw FileError(fmt::format("can't create {}: {}", path, error.message()));
}

}  // namespace engine
