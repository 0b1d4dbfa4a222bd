#pragma once
#include "engine/content/asset.h"
#include "foundation/framework/editable_list.h"

/// A run of levels in the order in which they are played.
class LevelsPattern : public engine::Asset {
public:
    struct Settings {
        static void Describe(engine::Type<Settings>& type);

        std::string name;
        std::vector<int> sceneIndexes;
        std::vector<Vantor::SceneField> scenes;
    };

    /// What a lookup outside the level order gives in place of a build index.
    static constexpr int kNoLevel = -1;

    static void Describe(engine::Type<LevelsPattern>& type);

    std::vector<int> Indexes;  ///< Build indexes; resolved from `_settings` when there are any.

    int Count() const { return static_cast<int>(Indexes.size()); }
    int GetLevelIndex(int64_t position) const {
        return position >= 0 && position < Count() ? Indexes[position] : kNoLevel;
    }

    void OnEdited() override;
    /// Scenes that aren't in the build order are left out.
    void ResolveSceneIndexes();

private:
    std::vector<Settings> _settings;
};
