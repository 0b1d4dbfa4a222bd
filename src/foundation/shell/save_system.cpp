#include "foundation/shell/save_system.h"

#include "engine/core/log.h"
#include "engine/core/run_scoped.h"
#include "engine/platform/file_system.h"
#include "engine/scene/application.h"

namespace Saves {
namespace {

/// What the files that couldn't be written or removed should hold, by path: the run goes on as if they had been.
engine::RunScoped<std::map<std::string, std::optional<std::string>>> unsaved;
/// The files that were there at their last read but couldn't be read, by path, with what the run has saved under
/// their key since. That was built on the default, so it stays in memory and the file keeps its own value.
engine::RunScoped<std::map<std::string, std::optional<std::string>>> unread;

constexpr int kReadAttempts = 3;            ///< An error that passes, such as too many open files, may be gone at once.
constexpr uint64_t kLargestSave = 1 << 20;  ///< Bytes. The largest record is a few hundred; more is damage.

engine::FileSystem& Files() { return *engine::Outside<engine::FileSystem>(); }
const std::string& DataFolder() { return engine::Application::Current().DataFolder(); }

bool NeedsEscaping(unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\' || letter == '%'; }

/// The rename comes last, so that at every moment `path` holds one whole version or the other. A write that
/// fails once it has made its temporary file takes it away again: a full disk would otherwise keep one empty
/// file for every key.
void ReplaceFile(const std::string& path, std::string_view text) {
    const std::string temporary = path + ".tmp";
    Files().CreateFolders(DataFolder());
    const auto file = Files().Open(temporary, engine::FileSystem::Mode::Replace);
    try {
        file->Write(text);
        file->Sync();
        file->Close();
        Files().Rename(temporary, path);
    } catch (const engine::FileError&) {
        try {
            Files().Remove(temporary);
        } catch (const engine::FileError& error) {
            engine::LogWarning("The unfinished save {} couldn't be removed: {}", temporary, error.what());
        }
        throw;
    }
}

/// Writes what the earlier failures left in memory, now that a write has gone through. What fails again stays
/// for the next one; it was reported when it first failed.
void WriteUnsaved() {
    for (auto entry = unsaved->begin(); entry != unsaved->end();) {
        try {
            if (entry->second) {
                ReplaceFile(entry->first, *entry->second);
            } else {
                Files().Remove(entry->first);
            }
            entry = unsaved->erase(entry);
        } catch (const engine::FileError&) {
            ++entry;
        }
    }
}

/// Nothing when there is no file. A file too long to be a save is damage, found without reading it. A step that
/// fails is tried again at once, a few times, before its error is passed on.
std::optional<std::string> ReadFile(const std::string& path) {
    for (int attempt = 1;; ++attempt) {
        try {
            const std::optional<uint64_t> size = Files().Size(path);
            if (size > kLargestSave) {
                throw engine::ContentError(fmt::format("it is {} bytes long, more than any save", *size));
            }
            return size ? Files().Read(path) : std::nullopt;
        } catch (const engine::FileError&) {
            if (attempt == kReadAttempts) throw;
        }
    }
}

/// A file that is there but can't be read is no damage: a refused permission or too many open files may pass.
std::optional<std::string> SavedText(std::string_view fileName, const std::string& path) {
    if (const auto pending = unsaved->find(path); pending != unsaved->end()) return pending->second;
    try {
        std::optional<std::string> text = ReadFile(path);
        unread->erase(path);
        return text;
    } catch (const engine::FileError& error) {
        engine::LogError("Couldn't read the save {}, which is left as it is until it can be: {}", fileName,
                         error.what());
        return (*unread)[path];
    }
}

void SetAside(const std::string& path, std::string_view reason) {
    engine::LogWarning("The save {} can't be used: {}", path, reason);
    try {
        Files().Rename(path, path + ".corrupt");
    } catch (const engine::FileError& error) {
        engine::LogWarning("It couldn't be set aside either: {}", error.what());
    }
}

}  // namespace

std::string SaveSystem::CreatePath(std::string_view id) {
    std::string path = DataFolder() + '/';
    for (const unsigned char letter : id) {
        path += NeedsEscaping(letter) ? fmt::format("%{:02X}", letter) : std::string(1, static_cast<char>(letter));
    }
    return path + ".json";
}

void SaveSystem::Clear(std::string_view fileName) {
    const std::string path = CreatePath(fileName);
    unread->erase(path);
    try {
        Files().Remove(path);
        unsaved->erase(path);
    } catch (const engine::FileError& error) {
        (*unsaved)[path] = std::nullopt;
        engine::LogError("Couldn't clear the save {}: {}", fileName, error.what());
    }
}

void SaveSystem::Write(std::string_view fileName, const engine::Json& json) {
    const std::string path = CreatePath(fileName), text = json.DumpPretty();
    if (const auto held = unread->find(path); held != unread->end()) {
        held->second = text;
        return;
    }
    try {
        ReplaceFile(path, text);
        unsaved->erase(path);
        WriteUnsaved();
    } catch (const engine::FileError& error) {
        (*unsaved)[path] = text;
        engine::LogError("Couldn't save {}: {}", fileName, error.what());
    }
}

bool SaveSystem::Read(std::string_view fileName, const std::function<void(const engine::Json&)>& take) {
    const std::string path = CreatePath(fileName);
    try {
        const std::optional<std::string> text = SavedText(fileName, path);
        if (text) take(engine::Json::Parse(*text));
        return text.has_value();
    } catch (const engine::ContentError& error) {
        unread->erase(path);
        SetAside(path, error.what());
    }
    return false;
}

}  // namespace Saves
