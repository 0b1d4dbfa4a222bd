#pragma once
#include <functional>

#include "engine/platform/file_system.h"

/// The real disk, with a callback at each moment at which a write could fail or the game be killed, and one
/// at each step of a read.
class WatchedFiles : public engine::DiskFileSystem {
public:
    /// Called before each step that changes the disk, and half-way through a write. It may throw `FileError`.
    std::function<void()> onStep = [] {};
    /// Called before each step that reads a file: "examine" for its size, "open", and "read" once it is open.
    /// It may throw `FileError`.
    std::function<void(std::string_view step, const std::string& path)> onRead = [](auto, const auto&) {};

    std::optional<std::string> Read(const std::string& path) override;
    std::optional<uint64_t> Size(const std::string& path) override;

    std::unique_ptr<engine::OutputFile> Open(const std::string& path, Mode mode) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void CreateFolders(const std::string& path) override;
};
