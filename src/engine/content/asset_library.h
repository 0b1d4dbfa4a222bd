#pragma once
#include <map>

#include "engine/content/template.h"
#include "engine/scene/system.h"

namespace engine {

/// Owns every asset and template of the run.
class AssetLibrary : public System {
public:
    /// Loads it, and everything it refers to. After a failure nothing half-made is left.
    Asset& Load(std::string_view path);
    /// The asset that a field names by path or spells out inline.
    Asset& Resolve(const Reader& reader, const TypeInfo& fieldType);
    /// A template that is complete, to be nested in another.
    const Template& ResolveNested(const Reader& reader);

    /// The file of an asset, with its ending; empty when there is none.
    static std::string FileOf(std::string_view path);
    /// What a JSON file says it is, without loading it; null for a template.
    static const TypeInfo* DeclaredType(const std::string& file);

    Asset& CreateWithoutFile(const TypeInfo& type);

    /// Runs `build`; the file-less assets that it makes belong to the next scene.
    void BuildForNextScene(const std::function<void()>& build);
    void OnSceneSwitched() { ++_scene; }
    void ReleaseUnused();
    void ReleaseAll();

private:
    enum class Stage { Waiting, Filling, Complete };

    struct Named {
        std::unique_ptr<Asset> asset;
        Stage stage = Stage::Waiting;
        Json json;  ///< Until it is complete.
    };

    struct Fileless {
        std::unique_ptr<Asset> asset;
        int scene;  ///< The one it was made for.
    };

    static std::unique_ptr<Asset> Make(const TypeInfo& type, std::string path);

    /// Runs a load, then fills the templates that it only referred to.
    void Transact(const std::function<void()>& load);
    Named& Begin(const std::string& path);
    void Complete(Named& entry);
    const TypeInfo& TypeToCreate(const Reader& reader, const TypeInfo* fallback);
    const Asset& BaseOf(const Reader& reader);
    void Fill(Asset& asset, const Reader& reader);

    std::map<std::string, Named, std::less<>> _named;
    std::vector<Fileless> _fileless;
    std::vector<std::string> _begun;   ///< In the present transaction.
    std::vector<std::string> _asBase;  ///< Being loaded for the sake of an asset that starts from them.
    bool _inTransaction = false;
    int _scene = 0;
    int _makingFor = 0;  ///< Added to `_scene` for a new file-less asset.
};

}  // namespace engine
