#include "engine/content/asset.h"
#include "engine/content/content_files.h"
#include "support/test_game.h"

namespace {

TEST(ShippedContentTest, EveryAssetAndTemplateLoads) {
    TestGame game;
    for (const std::string& path : engine::Assets::PathsIn("")) EXPECT_NO_THROW(engine::Assets::LoadAny(path)) << path;
}

TEST(ShippedContentTest, EverySceneLoadsAndRunsWithItsGizmos) {
    TestGame game({.gizmos = true});
    for (int i = 0; i < engine::Scenes::Count(); ++i) {
        EXPECT_TRUE(engine::ContentFileExists("scenes/" + engine::Scenes::NameAt(i) + ".json")) << i;
    }
    for (const std::string& file : engine::ContentFilesIn("scenes")) {
        SCOPED_TRACE(file);
        const size_t start = file.find('/') + 1;
        game.Restart();
        EXPECT_NO_THROW(game.OpenScene(file.substr(start, file.rfind('.') - start)));
        game.RunSeconds(0.5f);
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
        EXPECT_THAT(std::exchange(game.Warnings(), {}), testing::IsEmpty());
    }
}

}  // namespace
