/*
 * Calls a hook at each step of a disk operation and leaves the work to `DiskFileSystem`. Opened
 * files are wrapped, so their writes, syncs and closes report to the same `onStep`. When a hook
 * throws, the real step after it doesn't happen.
 */
#include "support/watched_files.h"

namespace {

class WatchedFile : public engine::OutputFile {
public:
    WatchedFile(WatchedFiles& files, std::unique_ptr<OutputFile> real) : _files(files), _real(std::move(real)) {}

    void Write(std::string_view bytes) override {
        // A throw from the hook leaves the first half written: of 7 bytes, 3 go before it and 4
        // after.
        _real->Write(bytes.substr(0, bytes.size() / 2));
        _files.onStep();
        _real->Write(bytes.substr(bytes.size() / 2));
    }
    void Sync() override {
        _files.onStep();
        _real->Sync();
    }
    void Close() override {
        _files.onStep();
        _real->Close();
    }

private:
    // Held by reference, so the `WatchedFiles` must outlive the files it opens.
    WatchedFiles& _files;
    std::unique_ptr<OutputFile> _real;
};

}  // namespace

std::unique_ptr<engine::OutputFile> WatchedFiles::Open(const std::string& path, Mode mode) {
    onStep();
    return std::make_unique<WatchedFile>(*this, DiskFileSystem::Open(path, mode));
}

void WatchedFiles::Rename(const std::string& from, const std::string& to) {
    onStep();
    DiskFileSystem::Rename(from, to);
}

void WatchedFiles::Remove(const std::string& path) {
    onStep();
    DiskFileSystem::Remove(path);
}

void WatchedFiles::CreateFolders(const std::string& path) {
    onStep();
    DiskFileSystem::CreateFolders(path);
}

std::optional<std::string> WatchedFiles::Read(const std::string& path) {
    onRead("open", path);
    std::optional<std::string> text = DiskFileSystem::Read(path);
    // Skipped when there is no text. A throw here discards what was read, like a file that opens
    // but fails while being read.
    if (text) onRead("read", path);
    return text;
}

std::optional<uint64_t> WatchedFiles::Size(const std::string& path) {
    onRead("examine", path);
    return DiskFileSystem::Size(path);
}
