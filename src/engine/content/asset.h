#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/type.h"

namespace engine {

/// Data shared by all scenes: a file of `content/`, or a value written inline where it is used.
/// One with a file lasts for the run once loaded, and keeps what code changes in it.
class Asset : public Tracked {
public:
    /// "weapons/pistol/info"; empty for an inline or a run-time asset.
    const std::string& AssetPath() const { return _path; }
    /// The last part of the path.
    std::string_view AssetName() const;
    const TypeInfo& DescribedType() const { return *_type; }
    std::string DebugName() const override;

    /// Its fields have been filled. An exception from here is reported as a fault of its file.
    virtual void OnEdited() {}
    /// Receives the text of a file that isn't JSON; see `TypeRegistry::AddFileType`.
    virtual void LoadText(const std::string& /*text*/) {}

private:
    friend class AssetLibrary;

    const TypeInfo* _type = nullptr;
    std::string _path;
};

/// Paths are relative to the content folder and have no file ending.
namespace Assets {

/// Throws `ContentError` when it is missing or faulty.
Asset& LoadAny(std::string_view path);
bool Exists(std::string_view path);
/// The paths of every asset and template in and below a folder ("" for all), sorted.
std::vector<std::string> PathsIn(std::string_view folder);
/// Loads the assets in and below a folder whose file declares a type that `accepts` takes.
std::vector<Asset*> LoadAllAccepted(std::string_view folder, bool (*accepts)(Tracked&));
Asset& CreateAny(const TypeInfo& type);
[[noreturn]] void ThrowWrongType(const Asset& asset, const std::type_info& wanted);

template <class T>
Ref<T> Load(std::string_view path) {
    Asset& asset = LoadAny(path);
    if (T* typed = dynamic_cast<T*>(&asset)) return typed;
    ThrowWrongType(asset, typeid(T));
}

/// Every data asset of a type in and below a folder, in path order.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> found;
    const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    for (Asset* asset : LoadAllAccepted(folder, accepts)) found.push_back(static_cast<T*>(asset));
    return found;
}

/// A new asset without a file. It outlives its scene only while a described field refers to it.
template <class T>
Ref<T> Create() {
    return static_cast<T&>(CreateAny(TypeOf<T>()));
}

/// A new asset without a file, with the described fields of `original`.
Asset& CopyAny(const Asset& original);
template <class T>
Ref<T> Copy(const T& original) {
    return static_cast<T&>(CopyAny(original));
}

/// Frees the file-less assets of earlier scenes to which no described field refers any more.
void ReleaseUnused();

}  // namespace Assets
}  // namespace engine
