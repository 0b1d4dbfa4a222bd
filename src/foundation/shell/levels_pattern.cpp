/*
 * Turns the scenes listed in a pattern's groups into build indexes. Each resolve rebuilds both the
 * index list of each group and the flat `Indexes`, which is what `GetLevelIndex` reads.
 */
#include "foundation/shell/levels_pattern.h"

#include "engine/scene/scenes.h"

void LevelsPattern::Settings::Describe(engine::Type<Settings>& type) {
    type.Field<&Settings::name>("name")
        .Field<&Settings::sceneIndexes>("sceneIndexes")
        .Field<&Settings::scenes>("scenes");
}

void LevelsPattern::Describe(engine::Type<LevelsPattern>& type) {
    type.Field<&LevelsPattern::_settings>("_settings")
        .Field<&LevelsPattern::Indexes>("Indexes")
        .Operation<&LevelsPattern::ResolveSceneIndexes>("ResolveSceneIndexes");
}

void LevelsPattern::OnEdited() {
    // A pattern without groups keeps the `Indexes` it has; resolving would empty them.
    if (!_settings.empty()) ResolveSceneIndexes();
}

void LevelsPattern::ResolveSceneIndexes() {
    Indexes.clear();
    for (Settings& group : _settings) {
        group.sceneIndexes.clear();
        for (const Vantor::SceneField& scene : group.scenes) {
            const int buildIndex = engine::Scenes::IndexOf(scene.SceneName());
            // Later scenes move up: lookups of 4, -1 and 6 give 4 and 6, so position 1 is 6.
            if (buildIndex < 0) continue;
            group.sceneIndexes.push_back(buildIndex);
            Indexes.push_back(buildIndex);
        }
    }
}
