/*
 * Loads the game's own content through the engine and fails on what a player would meet broken.
 * The first two tests walk the shipped files as they are. The third damages a temporary copy, one
 * file at a time, and expects an error that names the place and the problem. The last two check
 * rules of appearance: world labels carry KeepOnScreen, and crosshair marks have a wide enough
 * dark edge. Both of these count what they checked, so that a walk that finds nothing can't pass.
 */
#include <filesystem>
#include <fstream>

#include "app/folders.h"
#include "engine/content/asset.h"
#include "engine/content/content_files.h"
#include "engine/content/template.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/keep_on_screen.h"
#include "level/director/transform_tools.h"
#include "player/hud/crosshair.h"
#include "support/test_game.h"

namespace {

using testing::HasSubstr;

TEST(ShippedContentTest, EveryAssetAndTemplateLoads) {
    TestGame game;
    for (const std::string& path : engine::Assets::PathsIn("")) EXPECT_NO_THROW(engine::Assets::LoadAny(path)) << path;
}

TEST(ShippedContentTest, EverySceneLoadsAndRunsWithItsGizmos) {
    TestGame game({.gizmos = true});
    // The two loops check opposite directions: here each listed scene must have a file, and below
    // each file in the folder must open, whether it is listed or not.
    for (int i = 0; i < engine::Scenes::Count(); ++i) {
        EXPECT_TRUE(engine::ContentFileExists("scenes/" + engine::Scenes::NameAt(i) + ".json")) << i;
    }
    for (const std::string& file : engine::ContentFilesIn("scenes")) {
        SCOPED_TRACE(file);
        // For "scenes/Older Guns.json" the slash is at 6, so start is 7; the last dot is at 17,
        // and the 10 letters between them give "Older Guns".
        const size_t start = file.find('/') + 1;
        game.Restart();
        EXPECT_NO_THROW(game.OpenScene(file.substr(start, file.rfind('.') - start)));
        game.RunSeconds(0.5f);
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
        // The exchange leaves an empty list behind, so that a warning from one scene isn't blamed
        // on the next one as well.
        EXPECT_THAT(std::exchange(game.Warnings(), {}), testing::IsEmpty());
    }
}

/// Each of these would otherwise stop a level halfway, or never let it end.
TEST(ShippedContentTest, AFaultThatWouldBreakALevelIsRefusedWhereItIsWritten) {
    // The edits below go to this copy, never to the shipped files. It is declared first, so it
    // outlives each game that reads from it.
    const TemporaryFolder folder;
    std::filesystem::copy(DefaultContentFolder(), folder.Path(), std::filesystem::copy_options::recursive);
    using Use = std::function<void(TestGame&)>;
    // The name is captured by value, because a case keeps its Use long after the argument of this
    // call is gone.
    const auto load = [](std::string path) -> Use { return [path](TestGame&) { engine::Assets::LoadAny(path); }; };
    const auto open = [](std::string scene) -> Use { return [scene](TestGame& game) { game.OpenScene(scene); }; };
    const Use placeVeteran = [](TestGame& game) { game.Add(R"({"template": "enemies/veteran"})"); };
    const Use placePlayer = [](TestGame& game) { game.Add(R"({"template": "player/player"})"); };
    // In each case the first occurrence of `from` in the file becomes `to`, and an empty `to`
    // deletes it. The message must then contain both `place`, which tells where the fault is, and
    // `problem`, which tells what it is. Faults in how files fit together show when the player or
    // a veteran is placed, so those cases use placePlayer or placeVeteran rather than load.
    const struct {
        std::string file, from, to;
        Use use;
        std::string place, problem;
    } cases[] = {
        {"weapons/fire_bottle/info.json", R"("AngularSpeed": 9)", R"("AngularSpeed": 9, "AnimThrowSpeed": 0)",
         load("weapons/fire_bottle/info"), "fire_bottle/info.json: Throwing.AnimThrowSpeed", "must be from"},
        {"scenes/Older Guns.json", R"("MaxBullets": 10)", R"("MaxBullets": 2147483647)", open("Older Guns"),
         "Older Guns.json: objects[\"Gunner\"]", "OlderGun.MaxBullets: must be from"},
        {"weapons/casing/ejected.json", R"("RigidBody": {"mass": 0.02, "angularDrag": 1},)", "", placePlayer,
         "(ProjectileWeaponVFX)", "throws out its CasingPrefab, weapons/casing/ejected, which has no RigidBody"},
        {"weapons/smg/dropped.json", R"("RigidBody": {"mass": 0.2, "angularDrag": 1},)", "", placePlayer,
         "Smg (ProjectileWeaponVFX)", "throws out its MagazinePrefab, weapons/smg/dropped"},
        {"weapons/fire_bottle/flying.json", R"("RigidBody": {"mass": 0.6},)", "", placePlayer,
         "FireBottle (ThrowingWeapon)", "throws weapons/fire_bottle/flying, which has no RigidBody on its root"},
        {"weapons/fire_bottle/info.json", R"("weapons/fire_bottle/flying")", R"("weapons/casing/ejected")", placePlayer,
         "FireBottle (ThrowingWeapon)", "throws weapons/casing/ejected, which has no Projectile on its root"},
        {"weapons/fire_bottle/info.json", R"("Projectile": "weapons/fire_bottle/flying",)", "", placePlayer,
         "FireBottle (ThrowingWeapon)",
         "throws nothing: its info, weapons/fire_bottle/info, has no Throwing.Projectile"},
        {"weapons/fire_bottle/held.json", R"("EquipmentInfo": "weapons/fire_bottle/info")", R"("EquipmentInfo": null)",
         placePlayer, "FireBottle (ThrowingWeapon)", "throws nothing: it has no EquipmentInfo"},
        {"weapons/fire_bottle/held.json", R"("EquipmentInfo": "weapons/fire_bottle/info")",
         R"("EquipmentInfo": "weapons/smg/info")", placePlayer, "FireBottle (ThrowingWeapon)",
         "throws nothing: its info, weapons/smg/info, is a GunInfo and not a ThrowingWeaponInfo"},
        {"enemies/parts/severed.json", R"("ThighR", "ShinR"])", R"("ThighR"])", placeVeteran, "(BodyPartDestructor)",
         "has 8 _originalBones, and the _bones of enemies/parts/severed"},
        {"enemies/parts/severed.json", R"("ShinL",)", "null,", placeVeteran, "(BodyPartDestructor)",
         "the _bones of enemies/parts/severed"},
        {"enemies/parts/older.json", R"("enemies/parts/severed")", R"("enemies/parts/limb")", placeVeteran,
         "(BodyPartDestructor)", "needs a DestructedBody on the root of enemies/parts/limb"},
        {"enemies/parts/older.json", R"("**/ShinR")", "null", placeVeteran, "(BodyPartDestructor)",
         R"(needs its "_originalBones")"},
    };
    for (const auto& [file, from, to, use, place, problem] : cases) {
        SCOPED_TRACE(file + ": " + from + " becomes " + to);
        const std::string path = folder.Path() + "/" + file;
        // The whole file is read before it is opened for writing, which empties it. The text is
        // kept to put the file back afterwards.
        std::stringstream original;
        original << std::ifstream(path).rdbuf();
        std::string changed = original.str();
        // A case whose `from` is no longer in the content must stop here: replace would throw at
        // npos, and an unchanged file would prove nothing.
        ASSERT_NE(changed.find(from), std::string::npos);
        // The temporary stream closes at the end of the statement, so the change is on disk before
        // the game below starts.
        std::ofstream(path) << changed.replace(changed.find(from), from.size(), to);
        {
            // Each case gets a game of its own, made after the edit and gone before the file is
            // restored, so nothing loaded carries over to the next case.
            TestGame game({.contentFolder = folder.Path()});
            EXPECT_THAT([&] { use(game); }, testing::ThrowsMessage<engine::ContentError>(
                                                testing::AllOf(HasSubstr(place), HasSubstr(problem))));
        }
        // Puts the file back, so that the next case has its own fault and no other. Several cases
        // edit the same file.
        std::ofstream(path) << original.str();
    }
}

// A bubble turned to face the camera, or a label drawn in the world, that the screen's edge cuts.
TEST(ShippedContentTest, EveryBubbleAndLabelInTheWorldIsKeptOnTheScreen) {
    TestGame game;
    int labels = 0;
    for (const std::string& path : engine::Assets::PathsIn("")) {
        // LoadAny returns assets of all kinds. The cast gives null for one that isn't a template,
        // and the loop skips it.
        const auto* original = dynamic_cast<const engine::Template*>(&engine::Assets::LoadAny(path));
        if (!original) continue;
        std::vector<engine::Ref<engine::SceneObject>> shown;
        for (const auto& bubble : original->Root().GetAllInChildren<LookCameraTransform>(engine::Inactive::Include))
            shown.emplace_back(bubble->Object());
        for (const auto& canvas : original->Root().GetAllInChildren<engine::Canvas>(engine::Inactive::Include)) {
            // Canvases in other modes aren't drawn in the world, so they need no KeepOnScreen.
            if (canvas->GetMode() == engine::Canvas::Mode::World) shown.emplace_back(canvas->Object());
        }
        for (const auto& object : shown) {
            // The component must sit on the very object that holds the bubble or the canvas; one
            // on a parent doesn't count.
            EXPECT_TRUE(object->Get<engine::KeepOnScreen>()) << path << ": " << object->Name();
            ++labels;
        }
    }
    EXPECT_GE(labels, 4);
}

/// The least distance, in pixels, from a light pixel of a picture to a clear one: the width of the dark edge
/// between them, and a pixel for the blending on each side of it.
float ThinnestEdge(const engine::Bitmap& picture) {
    // The sum of 2.4 asks for an average above 0.8 in each channel: white, at 3, is light, and a
    // grey of 0.7, at 2.1, is not.
    const auto light = [](engine::Color c) { return c.a > 0.9f && c.r + c.g + c.b > 2.4f; };
    // Stays infinite when the picture lacks a light pixel or a clear one.
    float thinnest = std::numeric_limits<float>::infinity();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!light(picture.At(x, y))) continue;
            // Compares each light pixel with the whole picture, so the cost grows with the square
            // of the pixel count. A light pixel at (10, 10) and a clear one at (13, 14) are 5
            // apart. What lies beyond the picture's border isn't counted as clear.
            for (int v = 0; v < picture.height; ++v) {
                for (int u = 0; u < picture.width; ++u) {
                    if (picture.At(u, v).a < 0.1f)
                        thinnest = std::min(thinnest, std::hypot(float(u - x), float(v - y)));
                }
            }
        }
    }
    return thinnest;
}

// A white mark with a hairline edge vanishes on sand; the dark edge is what shows it there.
TEST(ShippedContentTest, EveryCrosshairMarkHasADarkEdgeThatShowsOnSand) {
    constexpr float kLeastEdge = 5;  // Reference pixels at the size it is drawn: some 4 of dark edge and the blending.
    TestGame game;
    int marks = 0;
    for (const std::string& path : engine::Assets::PathsIn("hud/crosshairs")) {
        const auto& info = engine::Assets::Load<Vantor::UserInterface::UI_CrosshairInfo>(path)->GraphicsInfo;
        for (const auto* mark :
             {&info.LeftSprite, &info.RightSprite, &info.CenterSprite, &info.TopSprite, &info.BottomSprite}) {
            // A crosshair may leave some of the five places empty.
            if (!mark->Sprite) continue;
            // Drawn at its size on the screen, because kLeastEdge is measured in those pixels; a
            // larger picture would make the edge look wider than it is.
            const engine::Bitmap picture = mark->Sprite->Rasterize(int(mark->Size.x), int(mark->Size.y));
            EXPECT_GE(ThinnestEdge(picture), kLeastEdge) << path << ": " << mark->Sprite->DebugName();
            ++marks;
        }
    }
    EXPECT_GE(marks, 9);
}

}  // namespace
