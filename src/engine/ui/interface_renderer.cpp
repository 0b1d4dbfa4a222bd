/*
 * Draws the elements of an interface tree in the order in which the tree lists them. World
 * canvases are painted in each camera's pass and the others in the screen pass, where graphics and
 * models may alternate. Graphics collect in one shared batch, which has to be flushed before
 * anything that would change how or when they appear: a new scissor, a model or the end of a pass.
 */
#include "engine/ui/interface_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/ui/batch_painter.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

constexpr float kDeepestModel = 4000;  // Reference pixels, before and behind the screen.

Mat4 ScreenProjection() {
    // Takes x from 0 to kWidth, and y from 0 to kHeight, to the range -1 to 1. Depth is divided by
    // kDeepestModel, so 4000 pixels either way reach its limits.
    return Mat4::Compose({-1, -1, 0}, {}, {2 / Screen::kWidth, 2 / Screen::kHeight, 1 / kDeepestModel});
}

void Scissor(const Rect& rect, const ScreenPass& pass) {
    const Vec2 scale(pass.width / Screen::kWidth, pass.height / Screen::kHeight);
    const Vec2 min = rect.min * scale, max = rect.max * scale;
    const int left = RoundToInt(min.x), bottom = RoundToInt(min.y);
    // The size comes from the rounded edges, so rectangles that share an edge also share it in
    // pixels. A negative size is an error to OpenGL, hence the lower bound of zero.
    glScissor(left, bottom, std::max(0, RoundToInt(max.x) - left), std::max(0, RoundToInt(max.y) - bottom));
}

}  // namespace

InterfaceRenderer::InterfaceRenderer(const InterfaceTree& tree) : _tree(tree) {
    Use<RenderWorld>().onCameraDrawn.Add(this, &InterfaceRenderer::DrawWorld);
    Use<RenderWorld>().onScreenDrawn.Add(this, &InterfaceRenderer::DrawScreen);
}

// Defined here because destroying the batch needs the complete BatchPainter, which the header only
// declares.
InterfaceRenderer::~InterfaceRenderer() = default;

void InterfaceRenderer::DrawWorld(const CameraPass& pass) {
    Batch().SetView(pass.projection * pass.view, true);
    for (const InterfaceTree::Element& element : _tree.Elements()) {
        if (element.mode == Canvas::Mode::World && element.IsDrawn() && element.graphic &&
            pass.camera.CullingMask().Contains(element.object->Layer())) {
            Paint(element, 1);
        }
    }
    Batch().Flush();
}

void InterfaceRenderer::DrawScreen(ScreenPass& pass) {
    const Mat4 projection = ScreenProjection();
    Batch().SetView(projection, false);
    glEnable(GL_SCISSOR_TEST);
    Rect clip;
    bool afterGraphic = false;

    for (const InterfaceTree::Element& element : _tree.Elements()) {
        if (element.mode == Canvas::Mode::World || !element.IsDrawn()) continue;
        if (element.clip != clip) {
            // The graphics waiting in the batch belong to the old clip, so they are drawn before
            // it changes.
            Batch().Flush();
            Scissor(clip = element.clip, pass);
        }
        if (element.graphic) {
            // Never below its size at rest: something that pops up needs no smaller versions on the way.
            const Vec3 scale = Abs(element.object->WorldScale());
            // At half scale, in a pass twice as wide as the reference screen, the density is
            // max(1, 0.5) * 2 = 2.
            Paint(element, std::max({1.0f, scale.x, scale.y}) * pass.width / Screen::kWidth);
            afterGraphic = true;
        }
        if (!element.model) continue;

        const Bounds bounds = element.model->WorldBounds();
        const Rect shown = Overlap(clip, {bounds.min.XY(), bounds.max.XY()});
        if (IsEmpty(shown)) continue;
        Batch().Flush();
        // Models that follow each other without a graphic between them keep their common depth, so
        // they can still hide parts of one another.
        if (std::exchange(afterGraphic, false)) {
            // The models behind that graphic must not show through this one.
            Scissor(shown, pass);
            // Clearing obeys the depth mask, so with depth writes off it would do nothing. It
            // obeys the scissor too, which spares the depth outside this model's bounds.
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            Scissor(clip, pass);
        }
        pass.DrawPreview(*element.model, projection, element.alpha);
    }
    Batch().Flush();
    glDisable(GL_SCISSOR_TEST);
}

void InterfaceRenderer::Paint(const InterfaceTree::Element& element, float density) {
    Graphic& graphic = *element.graphic;
    // A tint alpha of 0.7 under an inherited alpha of 0.5 paints at 0.35.
    const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * element.alpha);
    if (tint.a * graphic.GetColor().a <= 0) return;
    Batch().BeginGraphic(element.object->WorldMatrix(), density, tint);
    graphic.Paint(Batch(), element.rect);
}

BatchPainter& InterfaceRenderer::Batch() {
    if (!_batch) _batch = std::make_unique<BatchPainter>();
    return *_batch;
}

}  // namespace engine
