#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// What every file operation throws when it fails.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OutputFile {
public:
    /// Closes it without checking, if that hasn't been done.
    virtual ~OutputFile() = default;

    virtual void Write(std::string_view bytes) = 0;
    virtual void Sync() = 0;
    virtual void Close() = 0;
};

/// The files of the data folder, in steps small enough for a test to fail each one.
class FileSystem {
public:
    enum class Mode { Replace, Append };

    virtual ~FileSystem() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    virtual std::optional<uint64_t> Size(const std::string& path) = 0;
    virtual std::unique_ptr<OutputFile> Open(const std::string& path, Mode mode) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// A missing file is no error.
    virtual void Remove(const std::string& path) = 0;
    virtual void CreateFolders(const std::string& path) = 0;
};

class DiskFileSystem : public FileSystem {
public:
    std::optional<std::string> Read(const std::string& path) override;
    std::optional<uint64_t> Size(const std::string& path) override;
    std::unique_ptr<OutputFile> Open(const std::string& path, Mode mode) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void CreateFolders(const std::string& path) override;
};

}  // namespace engine
