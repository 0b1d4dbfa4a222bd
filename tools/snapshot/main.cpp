/*
 * Turns a command line into one saved picture, by running the game for a while without a player
 * and then taking a screenshot. If the first path of the subject exists as an asset, the subject
 * is a list of things to stand in a row, framed by a computed camera unless another applies;
 * otherwise it is opened as a scene. The game object is created before anything is placed, and an
 * optional extra camera, the run time and the taps follow in that order. Exceptions end up in
 * main, which turns them into a message and an exit status.
 */
#include <fmt/core.h>

#include <sstream>

#include "app/command_line.h"
#include "engine/content/template.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "harness/virtual_game.h"

namespace {

using namespace engine;

// The defaults told here are written out again where each option is read, so change both together.
constexpr const char* kUsage = R"(Writes a picture of a scene, or of templates and meshes standing side by side.

usage: snapshot SCENE | PATH[,PATH...] [options]
  --out FILE       (default: snapshot.png)
  --size WxH       (default: 540x960)
  --seconds S      how long the game runs first, and again after each tap (default: 0.1)
  --tap X,Y[,...]  taps these screen points (1080x1920, from the lower left) in turn
  --from X,Y,Z     looks from this point, through a camera of its own
  --at X,Y,Z       and at this one (default: along +z)
  --fov DEGREES    that camera's vertical field of view
  --turn DEGREES   the side from which templates are seen; 0 is from +z (default: 25)
  --pitch DEGREES  how far from above (default: 15)
  --in TEMPLATE    what templates stand in, instead of the studio
  --data-dir DIR   saves to start from (default: none)
  --gizmos
)";

// ShowInStudio finds the floor by its name and sets its height once the subjects are measured.
constexpr const char* kStudio = R"([
  {"components": {"Environment": {"fog": true, "fogStart": 60, "fogEnd": 400}}},
  {"rotation": [48, 160, 0], "components": {"Light": {"kind": "Directional", "color": "#fff4dc", "intensity": 0.5}}},
  {"name": "Studio floor",
   "components": {"MeshRenderer": {"mesh": {"solids": [{"panel": [900, 900], "axis": "y", "color": "#aeb6c2"}]}}}}])";

// Framing computes its distance for this angle, so the camera it places must be given the same
// one.
constexpr float kFramingFieldOfView = 35;
constexpr float kGapShare = 0.1f;  // Between neighbours, of the width of each.

// Empty text gives no parts, and "a,,b" gives an empty one in the middle.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
    return parts;
}

std::vector<float> Numbers(const CommandLine& options, const std::string& name) {
    std::vector<float> numbers;
    for (const std::string& part : Split(options.Text(name))) {
        if (!(std::istringstream(part) >> numbers.emplace_back())) throw UsageError(name + " needs numbers");
    }
    return numbers;
}

// Takes the first number and ignores further ones; an option given with empty text makes at()
// throw.
float Number(const CommandLine& options, const std::string& name, float fallback) {
    return options.Has(name) ? Numbers(options, name).at(0) : fallback;
}

Vec3 Point(const CommandLine& options, const std::string& name) {
    const std::vector<float> numbers = Numbers(options, name);
    if (numbers.size() != 3) throw UsageError(name + " needs a point such as 0,2,-5");
    return {numbers[0], numbers[1], numbers[2]};
}

SceneObject& Place(const std::string& path) {
    Asset& asset = Assets::LoadAny(path);
    if (const auto* original = dynamic_cast<Template*>(&asset)) return original->Instantiate();
    SceneObject& object = SceneObject::Create(path);
    object.Add<MeshRenderer>().SetSharedMesh(Assets::Load<Mesh>(path));
    return object;
}

// The first renderer's bounds are joined with themselves, so the origin isn't drawn in. An object
// without renderers gets a box around its position, which leaves it a width in the row.
Bounds BoundsOf(const SceneObject& object) {
    std::optional<Bounds> bounds;
    for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>())
        bounds = renderer->WorldBounds().Including(bounds.value_or(renderer->WorldBounds()));
    return bounds.value_or(Bounds::Around(object.Position(), Vec3::One() * 2));
}

/// Returns the space that they take.
Bounds PlaceInRow(const std::vector<std::string>& paths, Vec3 direction) {
    // The first object stays where it is and counts for half its width; each later one moves by
    // the width used so far plus half its own. Widths of 2 and 4 become 2.2 and 4.4 with the gap,
    // so the second moves by 1.1 + 2.2 = 3.3. The direction must have length 1 for this to hold.
    std::optional<Bounds> row;
    float used = 0;
    for (const std::string& path : paths) {
        SceneObject& object = Place(path);
        const float width = Dot(BoundsOf(object).Size(), Abs(direction)) * (1 + kGapShare);
        if (row) object.SetPosition(object.Position() + direction * (used + width / 2));
        used += row ? width : width / 2;
        row = BoundsOf(object).Including(row.value_or(BoundsOf(object)));
    }
    return row.value_or(Bounds());
}

void AddCamera(const Pose& pose, float fieldOfView) {
    SceneObject& object = SceneObject::Create("Snapshot camera");
    object.SetWorldPose(pose);
    object.SetTag(std::string(Camera::kMainTag));
    Camera& camera = object.Add<Camera>();
    camera.SetFieldOfView(fieldOfView);
    camera.SetDepth(1000);
    camera.SetFarClip(1000);
}

// Turns the box into the camera's axes, centred on zero, so that its maxima are half extents. The
// tighter of height and width decides: at 540x960 the aspect is 0.5625, so a half width of 1 needs
// a half height of 1.78, more than a half height of 1 does.
Pose Framing(const Bounds& bounds, Quat rotation) {
    const Bounds seen = Bounds::Around({}, bounds.Size()).Transformed(Mat4::Compose({}, rotation.Inverse()));
    const float halfHeight = std::max(seen.max.y, seen.max.x / Camera::Aspect());
    const float distance = halfHeight / std::tan(kFramingFieldOfView * kRadiansPerDegree / 2) + seen.max.z / 2;
    return {bounds.Center() - rotation * Vec3::Forward() * distance, rotation};
}

void ShowInStudio(const std::string& paths, const CommandLine& options) {
    // The half turn puts the camera on the +z side, looking back along -z, when --turn is 0.
    const Quat view = Quat::Euler(Number(options, "--pitch", 15), 180 + Number(options, "--turn", 25), 0);
    const Bounds bounds = PlaceInRow(Split(paths), view * Vec3::Right());
    // Comes after the row, since a placed template may bring a camera of its own, and before the
    // surroundings, which therefore neither affect this check nor the framing.
    if (!options.Has("--from") && !Camera::Showing()) AddCamera(Framing(bounds, view), kFramingFieldOfView);

    if (options.Has("--in")) {
        Place(options.Text("--in"));
    } else {
        Scenes::AddObjects(Json::Parse(kStudio));
        // Lowers the floor under anything that reaches below zero: a lowest point of -0.5 puts it
        // at -0.502, one of 0.3 at -0.002. The small drop keeps it out of the plane of undersides
        // resting at zero.
        FindObject("Studio floor")->SetPosition({0, std::min(bounds.min.y, 0.0f) - 0.002f, 0});
    }
}

int Snapshot(const std::string& subject, const CommandLine& options) {
    VirtualGame game({.dataFolder = options.Text("--data-dir"),
                      .gizmos = options.Has("--gizmos"),
                      .windowSize = options.Size("--size", {540, 960})});
    if (Assets::Exists(Split(subject).at(0))) {
        ShowInStudio(subject, options);
    } else {
        game.OpenScene(subject);
    }
    // Without --from, neither --at nor --fov has any effect.
    if (options.Has("--from")) {
        const Vec3 from = Point(options, "--from");
        const Vec3 forward = options.Has("--at") ? Point(options, "--at") - from : Vec3::Forward();
        AddCamera({from, Quat::Look(forward)}, Number(options, "--fov", 60));
    }

    const float seconds = Number(options, "--seconds", 0.1f);
    game.RunSeconds(seconds);
    const std::vector<float> taps = Numbers(options, "--tap");
    // Numbers are taken in pairs, and an odd last one is dropped. Two taps at the default 0.1
    // seconds make the game run for 0.3 in all.
    for (size_t i = 0; i + 1 < taps.size(); i += 2) {
        game.Tap({taps[i], taps[i + 1]});
        game.RunSeconds(seconds);
    }

    const std::string file = options.Text("--out", "snapshot.png");
    const DrawStats stats = game.Window().Draw();
    game.Screenshot().SavePng(file);
    fmt::print("{}: {} draw calls, {} triangles\n", file, stats.drawCalls, stats.triangles);
    // Errors in the game change only the exit status; the picture has been saved by then.
    return game.Errors().empty() ? 0 : 1;
}

}  // namespace

int main(int count, char** arguments) {
    if (count < 2 || arguments[1][0] == '-') {
        fmt::print("{}", kUsage);
        return kUsageExitStatus;
    }
    try {
        // The first list holds the options read with a value, the second the bare switches.
        const CommandLine options({arguments + 2, arguments + count},
                                  {"--out", "--size", "--seconds", "--tap", "--from", "--at", "--fov", "--turn",
                                   "--pitch", "--in", "--data-dir"},
                                  {"--gizmos"});
        return Snapshot(arguments[1], options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "snapshot: {}\n", error.what());
        return kUsageExitStatus;
    }
}
