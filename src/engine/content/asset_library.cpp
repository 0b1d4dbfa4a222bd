/*
 * Loads assets in two steps: an entry is first made with its type and an empty object, then filled
 * from its file. Because the object has its address before its fields are read, assets can refer
 * to each other in circles. The outermost load forms a transaction, which completes every entry
 * begun in it or removes them all. Assets with a path stay until everything is released; those
 * without are numbered by scene and freed once they are old and no described field leads to them.
 */
#include "engine/content/asset_library.h"

#include <fmt/core.h>

#include <unordered_set>

#include "engine/content/content_files.h"
#include "engine/content/tree_builder.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// What is written inline in a file lasts as long as the file's own asset: for the run.
constexpr int kForEver = 1 << 30;
constexpr std::string_view kJson = ".json";

/// Gives a variable another value until the end of the scope.
template <class T>
class Override {
public:
    Override(T& variable, T value) : _variable(variable), _before(std::exchange(variable, std::move(value))) {}
    // Runs on an exception too, so a failed load can't leave the library's state changed.
    ~Override() { _variable = std::move(_before); }

private:
    T& _variable;
    T _before;
};

/// Finds the assets that described fields lead to.
class Marker : public RefVisitor {
public:
    void Visit(AnyRef& ref) override {
        if (auto* asset = dynamic_cast<Asset*>(ref.Target())) Mark(*asset);
    }

    void Mark(Asset& asset) {
        // Marking before visiting ends the walk when assets refer to each other in a circle.
        if (_marked.insert(&asset).second) asset.DescribedType().Visit(dynamic_cast<void*>(&asset), *this);
    }

    void MarkFrom(SceneObject& root) {
        root.ForEachInTree([this](const SceneObject& object) {
            for (const auto& component : object.Components()) {
                // Components aren't assets, so they are not marked themselves, but their fields
                // are where a scene's references start.
                component->DescribedType().Visit(dynamic_cast<void*>(component.get()), *this);
            }
        });
    }

    bool IsMarked(const Asset& asset) const { return _marked.contains(&asset); }

private:
    std::unordered_set<const Asset*> _marked;
};

// JSON with neither key is taken for a template.
bool IsDataAsset(const Json& json) { return json.Find("type") || json.Find("base"); }

/// Reports whatever an asset throws about itself as a fault of its file.
void Blaming(const Reader& reader, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        reader.Fail(error.what());
    }
}

}  // namespace

Asset& AssetLibrary::Load(std::string_view path) {
    auto found = _named.find(path);
    if (found == _named.end() || found->second.stage == Stage::Waiting) {
        // A waiting entry is one that the running transaction has begun but not filled; it is
        // completed here at once. One that is being filled is returned as it is, which callers
        // inside a load must expect.
        Transact([&] { Complete(Begin(std::string(path))); });
        found = _named.find(path);
    }
    return *found->second.asset;
}

Asset& AssetLibrary::Resolve(const Reader& reader, const TypeInfo& fieldType) {
    Asset* asset = nullptr;
    Transact([&] {
        if (reader.Value().IsObject()) {
            asset = &CreateWithoutFile(TypeToCreate(reader, &fieldType));
            return Fill(*asset, reader);
        }
        const auto path = reader.As<std::string>();
        // Checked ahead of `Begin`, which would throw as well but without the reader's place in
        // the file.
        if (!_named.contains(path) && FileOf(path).empty()) reader.Fail(fmt::format("no asset \"{}\"", path));
        Named& entry = Begin(path);
        asset = entry.asset.get();
        // A template may refer to one that contains it, so it waits until that one is complete.
        if (!dynamic_cast<Template*>(asset)) Complete(entry);
    });
    return *asset;
}

const Template& AssetLibrary::ResolveNested(const Reader& reader) {
    const auto path = reader.As<std::string>();
    if (!_named.contains(path) && FileOf(path).empty()) reader.Fail(fmt::format("no template \"{}\"", path));
    const auto* nested = dynamic_cast<Template*>(&Load(path));
    if (!nested) reader.Fail(fmt::format("\"{}\" is not a template", path));
    // The root is set once the whole tree is built. If A nests B and B nests A, the inner request
    // finds A still being filled, with no root, and fails here instead of recursing for ever.
    if (!nested->_root) reader.Fail(fmt::format("the template \"{}\" contains itself", path));
    return *nested;
}

std::string AssetLibrary::FileOf(std::string_view path) {
    // JSON wins when a path has files with several endings.
    if (std::string file = fmt::format("{}{}", path, kJson); ContentFileExists(file)) return file;
    for (const auto& fileType : Application::Current().Types().FileTypes()) {
        if (std::string file = fmt::format("{}{}", path, fileType.first); ContentFileExists(file)) return file;
    }
    return "";
}

const TypeInfo* AssetLibrary::DeclaredType(const std::string& file) {
    constexpr int kLongestChain = 32;
    std::string next = file;
    // The nearest "type" along the bases counts. The limit ends a chain that runs in a circle, and
    // a missing base gives "", which ends it too.
    for (int i = 0; i < kLongestChain && next.ends_with(kJson); ++i) {
        const Json json = ParseContentFile(next);
        if (const Json* type = json.Find("type")) return Application::Current().Types().Find(type->Text());
        const Json* base = json.Find("base");
        next = base ? FileOf(base->Text()) : "";
    }
    return nullptr;
}

Asset& AssetLibrary::CreateWithoutFile(const TypeInfo& type) {
    // In scene 3 an asset gets 3, or 4 when built for the next scene. One made while a file is
    // being filled gets 3 + 2^30, which the scene counter doesn't reach, so it never grows old.
    // The vector may move its entries, but the assets stay where they are.
    return *_fileless.emplace_back(Fileless{Make(type, ""), _scene + _makingFor}).asset;
}

void AssetLibrary::BuildForNextScene(const std::function<void()>& build) {
    const Override nextScene(_makingFor, 1);
    build();
}

void AssetLibrary::ReleaseUnused() {
    const auto isOld = [this](const Fileless& entry) { return entry.scene < _scene; };
    if (std::ranges::none_of(_fileless, isOld)) return;

    Marker marker;
    // Everything that stays is a starting point: the scene's objects, the assets with a path and
    // the file-less ones that aren't old. An old asset survives if one of these leads to it, and
    // is looked at again next time. A pointer in a field that isn't described doesn't count.
    for (SceneObject* root : Scenes::Roots()) marker.MarkFrom(*root);
    for (const auto& [path, entry] : _named) marker.Mark(*entry.asset);
    for (const Fileless& entry : _fileless) {
        if (!isOld(entry)) marker.Mark(*entry.asset);
    }
    std::erase_if(_fileless, [&](const Fileless& entry) { return !marker.IsMarked(*entry.asset); });
}

void AssetLibrary::ReleaseAll() {
    _fileless.clear();
    _named.clear();
}

std::unique_ptr<Asset> AssetLibrary::Make(const TypeInfo& type, std::string path) {
    // The cast is unchecked: `type` must be creatable and describe an `Asset`.
    std::unique_ptr<Asset> asset(static_cast<Asset*>(type.create()));
    asset->_type = &type;
    asset->_path = std::move(path);
    return asset;
}

void AssetLibrary::Transact(const std::function<void()>& load) {
    // A load within a load joins the outer one, which alone finishes or undoes the work.
    if (_inTransaction) return load();
    const Override inTransaction(_inTransaction, true);
    _begun.clear();
    try {
        load();
        // Completing an entry may begin others and so lengthen `_begun`, hence the index and the
        // size read anew each round.
        for (size_t i = 0; i < _begun.size(); ++i) Complete(_named.at(_begun[i]));
    } catch (...) {
        // Completed entries go too, since they may refer to one that failed. `_asBase` is cleared
        // because the exception skipped its `pop_back`.
        for (const std::string& path : _begun) _named.erase(path);
        _asBase.clear();
        throw;
    }
}

AssetLibrary::Named& AssetLibrary::Begin(const std::string& path) {
    if (const auto found = _named.find(path); found != _named.end()) return found->second;
    const std::string file = FileOf(path);
    if (file.empty()) throw ContentError(fmt::format("no asset \"{}\"", path));

    Named entry;
    const TypeInfo* type = &TypeOf<Template>();
    if (file.ends_with(kJson)) {
        entry.json = ParseContentFile(file);
        const Reader::Context context{.place = file + ":"};
        // With a "base" but no "type", this loads the whole base before the present path has an
        // entry.
        if (IsDataAsset(entry.json)) type = &TypeToCreate(Reader(entry.json, context), nullptr);
    } else {
        // What follows the path is the ending: "sounds/hit.wav" without "sounds/hit" leaves
        // ".wav".
        type = Application::Current().Types().FileTypes().at(file.substr(path.size()));
    }
    entry.asset = Make(*type, path);
    _begun.push_back(path);
    return _named.emplace(path, std::move(entry)).first->second;
}

void AssetLibrary::Complete(Named& entry) {
    if (entry.stage != Stage::Waiting) return;
    // Set before filling, so that a reference back to this asset returns at once.
    entry.stage = Stage::Filling;
    const Override forEver(_makingFor, kForEver);
    const std::string file = FileOf(entry.asset->_path);
    const Reader::Context context{.place = file + ":"};
    const Reader reader(entry.json, context);
    if (file.ends_with(kJson)) {
        Fill(*entry.asset, reader);
    } else {
        Blaming(reader, [&] { entry.asset->LoadText(ReadContentFile(file)); });
    }
    entry.json = {};
    entry.stage = Stage::Complete;
}

const TypeInfo& AssetLibrary::TypeToCreate(const Reader& reader, const TypeInfo* fallback) {
    if (!reader.Has("type")) {
        // A written type comes first, then the base's, then that of the field.
        if (reader.Has("base")) return BaseOf(reader).DescribedType();
        if (!fallback || !fallback->create) reader.Fail("this asset needs a \"type\"");
        return *fallback;
    }
    const Reader name = reader.Member("type");
    const TypeInfo* type = Application::Current().Types().Find(name.As<std::string>());
    if (!type || type->isComponent || !type->create) name.Fail("unknown asset type " + name.Value().Dump());
    return *type;
}

const Asset& AssetLibrary::BaseOf(const Reader& reader) {
    const Reader name = reader.Member("base");
    const auto path = name.As<std::string>();
    if (FileOf(path).empty()) name.Fail(fmt::format("no asset \"{}\"", path));
    // Two kinds of circle end in the failure below. A path already in `_asBase` is a base whose
    // loading has led back to it, perhaps before it had an entry. A base still unfinished after
    // `Complete` is being filled further up the call stack.
    if (std::ranges::count(_asBase, path) == 0) {
        _asBase.push_back(path);
        Named& base = Begin(path);
        Complete(base);
        _asBase.pop_back();
        if (dynamic_cast<Template*>(base.asset.get())) name.Fail("a template is nested with \"template\"");
        if (base.stage == Stage::Complete) return *base.asset;
    }
    name.Fail(fmt::format("\"{}\" depends on itself", path));
}

void AssetLibrary::Fill(Asset& asset, const Reader& reader) {
    if (auto* tree = dynamic_cast<Template*>(&asset)) {
        tree->_root = TreeBuilder::BuildTemplate(reader, asset.AssetName());
        return;
    }
    void* object = dynamic_cast<void*>(&asset);
    if (reader.Has("base")) {
        const Asset& base = BaseOf(reader);
        if (base._type != asset._type) reader.Fail("its base is of another type");
        // The base's values go in first and the file's own members then overwrite them: a base
        // with 10 and 5 and a file that sets just the first to 20 give 20 and 5.
        asset._type->Copy(object, dynamic_cast<const void*>(&base));
    }
    for (const Reader& member : reader.Members()) {
        if (member.Key() != "type" && member.Key() != "base") asset._type->ReadMember(object, member);
    }
    Blaming(reader, [&] { asset.OnEdited(); });
}

}  // namespace engine
