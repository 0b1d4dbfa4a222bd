#pragma once
#include <functional>

#include "engine/platform/file_system.h"

/// The real disk, with a callback at each moment at which a write could fail or the game be killed.
class WatchedFiles : public engine::DiskFileSystem {
public:
    /// Called before each step that changes the disk, and half-way through a write. It may throw `FileError`.
    std::function<void()> onStep = [] {};

    std::unique_ptr<engine::OutputFile> Open(const std::string& path, Mode mode) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void CreateFolders(const std::string& path) override;
};
