/*
 * Turns a solid written as JSON into one polyhedron and the list of places where copies of it
 * stand. `Solid::Read` has the reader fill a `SolidRecipe`, checks that it names a single shape,
 * and passes it to `ShapeOf` and then to `PlacesOf`, which needs the finished shape to stand it on
 * a point. Each placing step multiplies the list made by the steps before it. Counts are checked
 * against the limits below, and bad input ends in the reader's `Fail`.
 */
#include "engine/render/solid.h"

#include <charconv>

namespace engine {
namespace {

constexpr int kDefaultSides = 10;
constexpr int kDefaultTubeSides = 6;
constexpr int kMostSides = 64;
constexpr int kMostCells = 128;
// Holds for one solid's places after all its steps are combined, not only for each step.
constexpr int kMostCopies = 4096;
constexpr int kMostMaterials = 8;
constexpr size_t kMostPoints = 256;

// `Turns` uses the value as an index into a Vec3, so the order must stay x, y, z.
enum class Axis { x, y, z };

/// A solid as it is written.
struct SolidRecipe : SolidLook {
    static void Describe(Type<SolidRecipe>& type);

    std::optional<Vec3> box, sphere;
    std::optional<Vec2> cylinder, capsule, panel;
    std::optional<std::vector<Vec2>> lathe, outline;
    std::optional<std::vector<Vec3>> tube;
    std::optional<std::vector<Solid>> group;
    Ref<Mesh> mesh;

    // Unset, these depend on the shape: outlines and panels lie along z, others along y; tubes get
    // 6 sides, others 10. A panel becomes a disc only if `sides` is written.
    std::optional<Axis> axis;
    std::optional<int> sides;
    float bevel = 0, depth = 0.1f, radius = 0.05f;
    Vec2 taper = Vec2::One(), lean, cells = Vec2::One();
    Mesh::Palette palette;

    Vec3 scale = Vec3::One();
    Json turn, at, on, repeat, around;  ///< Each has several spellings.
    std::string mirror;
};

// `PlacesOf` and `Solid::Read` ask the reader for some of these keys by the same spelling, so a
// key must be renamed there too.
void SolidRecipe::Describe(Type<SolidRecipe>& type) {
    type.Base<SolidLook>()
        .Field<&SolidRecipe::box>("box")
        .Field<&SolidRecipe::sphere>("sphere")
        .Field<&SolidRecipe::cylinder>("cylinder")
        .Field<&SolidRecipe::capsule>("capsule")
        .Field<&SolidRecipe::panel>("panel")
        .Field<&SolidRecipe::lathe>("lathe")
        .Field<&SolidRecipe::outline>("outline")
        .Field<&SolidRecipe::tube>("tube")
        .Field<&SolidRecipe::group>("group")
        .Field<&SolidRecipe::mesh>("mesh")
        .Field<&SolidRecipe::axis>("axis")
        .Field<&SolidRecipe::sides>("sides")
        .Field<&SolidRecipe::bevel>("bevel")
        .Field<&SolidRecipe::depth>("depth")
        .Field<&SolidRecipe::radius>("radius")
        .Field<&SolidRecipe::taper>("taper")
        .Field<&SolidRecipe::lean>("lean")
        .Field<&SolidRecipe::cells>("cells")
        .Field<&SolidRecipe::palette>("palette")
        .Field<&SolidRecipe::scale>("scale")
        .Field<&SolidRecipe::turn>("turn")
        .Field<&SolidRecipe::at>("at")
        .Field<&SolidRecipe::on>("on")
        .Field<&SolidRecipe::repeat>("repeat")
        .Field<&SolidRecipe::around>("around")
        .Field<&SolidRecipe::mirror>("mirror");
}

using Places = std::vector<Solid::Place>;

// The test is negated so that NaN, which fails every comparison, is refused too. A fraction in
// range is cut off: 2.7 gives 2. What follows a check relies on `Fail` not returning.
int Count(double number, int least, int most, const Reader& reader) {
    if (!(number >= least && number <= most)) reader.Fail(fmt::format("expected a count from {} to {}", least, most));
    return static_cast<int>(number);
}

template <class Point>
const std::vector<Point>& Points(const std::vector<Point>& points, size_t least, const Reader& reader) {
    if (points.size() < least || points.size() > kMostPoints)
        reader.Fail(fmt::format("expected {} to {} points", least, kMostPoints));
    return points;
}

Mat4 Shift(Vec3 by) { return Mat4::Compose(by, {}); }
Mat4 Stretch(Vec3 by) { return Mat4::Compose({}, {}, by); }

/// From a shape's own (across, along, deep) to the mesh's axes. Lying down, its depth is upright.
Mat4 LaidAlong(Axis axis) {
    if (axis == Axis::x) return {{0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}};
    // Swaps y and z, so applying it twice changes nothing; `PanelShape` uses that to stand a panel
    // up and lay it back.
    if (axis == Axis::z) return {{1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1}};
    return {};
}

Polyhedron PanelShape(const SolidRecipe& recipe, int sides, Axis axis, const Reader& reader) {
    Polyhedron panel = recipe.sides ? Polyhedron::Disc(*recipe.panel, sides)
                                    : Polyhedron::Grid(*recipe.panel, Count(recipe.cells.x, 1, kMostCells, reader),
                                                       Count(recipe.cells.y, 1, kMostCells, reader));
    // It is stood up to be narrowed, since its far end is its upper edge.
    panel.Transform(LaidAlong(Axis::z));
    panel.Narrow(recipe.taper, recipe.lean);
    panel.Transform(LaidAlong(Axis::z));
    // `ShapeOf` next swaps y and z, which mirrors the panel. This second mirroring makes the two
    // together a quarter turn about x.
    if (axis == Axis::z) panel.Transform(Stretch({1, -1, 1}));
    return panel;
}

// Builds the shape with its length along y, for `ShapeOf` to lay along the axis. A group or a mesh
// gets an empty polyhedron, but its `sides` are still checked.
Polyhedron UprightShape(const SolidRecipe& recipe, Axis axis, const Reader& reader) {
    const int sides =
        Count(recipe.sides.value_or(recipe.tube ? kDefaultTubeSides : kDefaultSides), 3, kMostSides, reader);
    // Box and sphere sizes are written in the mesh's axes, so they are turned back first. Along x,
    // a box of (3, 1, 2) is built as (2, 3, 1), and laying it down restores (3, 1, 2).
    const auto upright = [&](Vec3 size) { return LaidAlong(axis).Inverse().TransformVector(size); };

    if (recipe.panel) return PanelShape(recipe, sides, axis, reader);
    // Capsules and tubes taper by `taper.x` alone and return before `Narrow`, so `lean` and
    // `taper.y` don't affect them.
    if (recipe.capsule) return Polyhedron::Capsule(recipe.capsule->x, recipe.capsule->y, recipe.taper.x, sides);
    if (recipe.tube)
        return Polyhedron::Tube(Points(*recipe.tube, 2, reader), recipe.radius, recipe.radius * recipe.taper.x, sides);

    Polyhedron shape;
    if (recipe.box) shape = Polyhedron::Box(upright(*recipe.box), recipe.bevel);
    if (recipe.cylinder) shape = Polyhedron::Cylinder(recipe.cylinder->x, recipe.cylinder->y, recipe.bevel, sides);
    if (recipe.sphere) shape = Polyhedron::Sphere(upright(*recipe.sphere), sides);
    if (recipe.lathe) shape = Polyhedron::Lathe(Points(*recipe.lathe, 2, reader), sides);
    if (recipe.outline) shape = Polyhedron::Prism(Points(*recipe.outline, 3, reader), recipe.depth, recipe.bevel);
    shape.Narrow(recipe.taper, recipe.lean);
    return shape;
}

Polyhedron ShapeOf(const SolidRecipe& recipe, const Reader& reader) {
    const Axis axis = recipe.axis.value_or(recipe.outline || recipe.panel ? Axis::z : Axis::y);
    Polyhedron shape = UprightShape(recipe, axis, reader);
    shape.Transform(LaidAlong(axis));
    return shape;
}

/// One list, or a list of lists.
std::vector<Reader> Rows(const Reader& reader) {
    const std::vector<Json>& items = reader.Value().Items();
    // Only the first item decides: [1, 2, 3] is one row, [[1, 2, 3], [4, 5, 6]] two. An empty list
    // stays one row.
    return !items.empty() && items.front().IsArray() ? reader.Items() : std::vector<Reader>{reader};
}

/// Every place under every one of the steps.
Places Combine(const Places& places, const Places& steps, const Reader& reader) {
    // Checked before anything is allocated; no steps at all fails too.
    Count(static_cast<double>(places.size() * steps.size()), 1, kMostCopies, reader);
    Places combined;
    for (const Solid::Place& step : steps) {
        // The step acts after whatever the place already does. Two mirrorings to the other side
        // cancel out.
        for (const Solid::Place& place : places)
            combined.push_back({step.matrix * place.matrix, step.otherSide != place.otherSide});
    }
    return combined;
}

Places Positions(const Reader& reader, float lift) {
    Places steps;
    for (const Reader& row : Rows(reader)) steps.push_back({Shift(row.As<Vec3>() + Vec3::Up() * lift)});
    return steps;
}

Places Repeats(const Reader& reader) {
    const auto [count, x, y, z] = reader.As<std::array<float, 4>>();
    Places steps(Count(count, 1, kMostCopies, reader));
    // The first copy stays where it is: [3, 2, 0, 0] puts copies at x = 0, 2 and 4.
    for (size_t i = 0; i < steps.size(); ++i) steps[i].matrix = Shift(Vec3(x, y, z) * static_cast<float>(i));
    return steps;
}

// Takes a count, or a count and an axis. A count of 4 gives 0, 90, 180 and 270 degrees, leaving
// out 360, which would repeat the first.
Places Turns(const Reader& reader) {
    const bool namesAxis = reader.Value().IsArray() && reader.Value().Items().size() == 2;
    Vec3 axis;
    axis[static_cast<int>(namesAxis ? reader.Items()[1].As<Axis>() : Axis::y)] = 1;
    Places steps(Count(namesAxis ? reader.Items()[0].As<int>() : reader.As<int>(), 1, kMostCopies, reader));
    for (size_t i = 0; i < steps.size(); ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(steps.size());
        steps[i].matrix = Mat4::Compose({}, Quat::AngleAxis(angle, axis));
    }
    return steps;
}

// Keeps the original beside its mirror image, so each letter doubles the places: "xz" makes four,
// two of them on the other side.
Places Mirrors(char axis, const Reader& reader) {
    if (axis < 'x' || axis > 'z') reader.Fail("expected some of the letters x, y and z");
    Vec3 flip = Vec3::One();
    flip[axis - 'x'] = -1;
    return {{}, {Stretch(flip), axis == 'x'}};
}

// The order is fixed, however the keys are written: scale, turn, `at`, `on`, `repeat`, `around`,
// `mirror`. So `around` swings copies already moved: `at` [2, 0, 0] with `around` 4 gives four
// copies, each 2 from the upright axis.
Places PlacesOf(const SolidRecipe& recipe, const Polyhedron& shape, const Reader& reader) {
    Vec3 angles;
    if (reader.Has("turn"))
        angles =
            recipe.turn.IsNumber() ? Vec3::Up() * reader.Member("turn").As<float>() : reader.Member("turn").As<Vec3>();
    const Mat4 posed = Mat4::Compose({}, Quat::Euler(angles), recipe.scale);

    Places places = {{posed}};
    if (reader.Has("at")) places = Combine(places, Positions(reader.Member("at"), 0), reader);
    if (reader.Has("on")) {
        // Posed as a copy, because scale and turn change how low it reaches. If its lowest point
        // is at -0.5, it is lifted by 0.5 to stand on the given point. Without corners there is no
        // lift, and `on` works like `at`.
        Polyhedron standing = shape;
        standing.Transform(posed);
        const float lift = shape.corners.empty() ? 0 : -standing.HeightRange().x;
        places = Combine(places, Positions(reader.Member("on"), lift), reader);
    }
    if (reader.Has("repeat")) {
        const Reader repeat = reader.Member("repeat");
        // Rows of `repeat` multiply, while rows of `at` are just further positions: counts of 3
        // and 2 make a grid of 6.
        for (const Reader& row : Rows(repeat)) places = Combine(places, Repeats(row), row);
    }
    if (reader.Has("around")) places = Combine(places, Turns(reader.Member("around")), reader);
    for (const char axis : recipe.mirror) places = Combine(places, Mirrors(axis, reader.Member("mirror")), reader);
    return places;
}

}  // namespace

// "red*0.5" gives the name "red" and factor 0.5; without a star the whole text is the name and the
// factor keeps its default. "red*" and "red*0.5x" give nothing, as the number must fill all the
// text after the first star.
std::optional<Paint> Paint::Parse(std::string_view text) {
    const size_t star = text.find('*');
    Paint paint{std::string(text.substr(0, star))};
    if (star == std::string_view::npos) return paint;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + star + 1, end, paint.factor);
    if (error != std::errc() || stop != end) return {};
    return paint;
}

void Paint::Read(const Reader& reader) {
    // A bare 0.5 means the same as "*0.5": an empty name with that factor.
    const auto paint = reader.Value().IsNumber() ? Paint{"", reader.As<float>()} : Parse(reader.As<std::string>());
    if (!paint) reader.Fail("expected a number after the *");
    *this = *paint;
}

void SolidLook::Describe(Type<SolidLook>& type) {
    type.Field<&SolidLook::color>("color")
        .Field<&SolidLook::fade>("fade")
        .Field<&SolidLook::glow>("glow")
        .Field<&SolidLook::shine>("shine")
        .Field<&SolidLook::mottle>("mottle")
        .Field<&SolidLook::rough>("rough")
        .Field<&SolidLook::smooth>("smooth")
        .Field<&SolidLook::shadow>("shadow")
        .Field<&SolidLook::material>("material")
        .Field<&SolidLook::bone>("bone");
}

SolidLook SolidLook::Within(const SolidLook& outer) const {
    const auto pick = [&](auto member) { return this->*member ? this->*member : outer.*member; };
    // Filled by position, so the order must match the members of `SolidLook`, and a new member has
    // to be added here as well as in `Describe`.
    return {pick(&SolidLook::color),    pick(&SolidLook::fade),  pick(&SolidLook::glow),   pick(&SolidLook::shine),
            pick(&SolidLook::mottle),   pick(&SolidLook::rough), pick(&SolidLook::smooth), pick(&SolidLook::shadow),
            pick(&SolidLook::material), pick(&SolidLook::bone)};
}

// Described so that an included mesh counts as being in use.
void Solid::Describe(Type<Solid>& type) { type.Field<&Solid::members>("group").Field<&Solid::included>("mesh"); }

void Solid::Read(const Reader& reader) {
    auto recipe = reader.As<SolidRecipe>();
    const auto shapeKeys = {"box",   "sphere",  "cylinder", "capsule", "panel",
                            "lathe", "outline", "tube",     "group",   "mesh"};
    if (std::ranges::count_if(shapeKeys, [&](const char* key) { return reader.Has(key); }) != 1)
        reader.Fail("a solid needs exactly one shape");
    if (recipe.material) Count(*recipe.material, 0, kMostMaterials - 1, reader.Member("material"));

    shape = ShapeOf(recipe, reader);
    places = PlacesOf(recipe, shape, reader);
    if (recipe.group) members = std::move(*recipe.group);
    included = recipe.mesh;
    palette = std::move(recipe.palette);
    // Copies only the `SolidLook` part of the recipe.
    look = recipe;
    // Set as the panel's own value, so `Within` prefers it to an outer look's `shadow`.
    if (recipe.panel && !look.shadow) look.shadow = false;
}

}  // namespace engine
