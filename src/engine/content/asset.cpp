/*
 * Answers the asset functions that the rest of the engine calls, mostly by handing them on to the
 * application's one `AssetLibrary`, which owns the objects. Searches of a folder start from the
 * list of content files and turn file names into asset paths. A search by type settles which files
 * fit from their text and declared type, and loads just those.
 */
#include "engine/content/asset.h"

#include <fmt/core.h>

#include "engine/content/asset_library.h"
#include "engine/content/content_files.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

/// Empty for a file that is no asset: a scene, one of the settings at the top, or an unknown kind.
std::string AssetPathOf(const std::string& file) {
    const size_t dot = file.rfind('.');
    // "weapons/pistol/info.json" becomes "weapons/pistol/info", while "settings.json" has no slash
    // and gives "".
    if (dot == std::string::npos || file.starts_with("scenes/") || file.find('/') == std::string::npos) return "";
    const std::string ending = file.substr(dot);
    const bool known = ending == ".json" || Application::Current().Types().FileTypes().contains(ending);
    return known ? file.substr(0, dot) : "";
}

/// The names under which content may ask for a type that `accepts` takes, in quotes.
std::map<const TypeInfo*, std::string> AcceptedTypes(bool (*accepts)(Tracked&)) {
    std::map<const TypeInfo*, std::string> accepted;
    for (const auto& [name, type] : Application::Current().Types().Named()) {
        if (type->isComponent || !type->create) continue;
        // `accepts` works by a cast on a live object, so each creatable type is made once and
        // thrown away. The quotes keep a name from matching inside a longer one.
        const std::unique_ptr<Tracked> sample(type->create());
        if (accepts(*sample)) accepted[type] = fmt::format("\"{}\"", name);
    }
    return accepted;
}

}  // namespace

// Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the name.
std::string_view Asset::AssetName() const { return std::string_view(_path).substr(_path.rfind('/') + 1); }

std::string Asset::DebugName() const {
    return fmt::format("{} ({})", _path.empty() ? "an inline asset" : _path, NameOfType(typeid(*this)));
}

Asset& Assets::LoadAny(std::string_view path) { return Use<AssetLibrary>().Load(path); }

// Looks for the file without reading it, so loading may still throw.
bool Assets::Exists(std::string_view path) { return !AssetLibrary::FileOf(path).empty(); }

std::vector<std::string> Assets::PathsIn(std::string_view folder) {
    std::vector<std::string> paths;
    for (const std::string& file : ContentFilesIn(folder)) {
        if (std::string path = AssetPathOf(file); !path.empty()) paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<Asset*> Assets::LoadAllAccepted(std::string_view folder, bool (*accepts)(Tracked&)) {
    const auto accepted = AcceptedTypes(accepts);
    std::vector<std::string> files = ContentFilesIn(folder);
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".json") || AssetPathOf(file).empty(); });

    std::vector<Asset*> assets;
    for (const std::string& file : files) {
        // Looking through the text first spares parsing nearly every file.
        const std::string text = ReadContentFile(file);
        const auto mentions = [&](std::string_view word) { return text.find(word) != std::string::npos; };
        // A file with a base may take its type from there, so its own text can't rule it out. A
        // match may also be chance, such as a name in some other value, so the declared type
        // decides.
        const bool mayFit = mentions("\"base\"") ||
                            std::ranges::any_of(accepted, [&](const auto& type) { return mentions(type.second); });
        if (mayFit && accepted.contains(AssetLibrary::DeclaredType(file)))
            assets.push_back(&LoadAny(AssetPathOf(file)));
    }
    return assets;
}

Asset& Assets::CreateAny(const TypeInfo& type) { return Use<AssetLibrary>().CreateWithoutFile(type); }

Asset& Assets::CopyAny(const Asset& original) {
    Asset& copy = CreateAny(original.DescribedType());
    // The casts to `void*` give the address of the whole object, whatever class the reference has.
    // `OnEdited` must follow, once the fields are in place.
    original.DescribedType().Copy(dynamic_cast<void*>(&copy), dynamic_cast<const void*>(&original));
    copy.OnEdited();
    return copy;
}

void Assets::ThrowWrongType(const Asset& asset, const std::type_info& wanted) {
    throw ContentError(fmt::format("{} is not a {}", asset.DebugName(), NameOfType(wanted)));
}

void Assets::ReleaseUnused() { Use<AssetLibrary>().ReleaseUnused(); }

}  // namespace engine
