#include "engine/render/frame_plan.h"

#include <algorithm>

namespace engine {

SampleStore ChooseSampleStore(std::span<const std::string_view> extensions) {
    return std::ranges::find(extensions, "GL_EXT_multisampled_render_to_texture") != extensions.end()
               ? SampleStore::OnChip
               : SampleStore::Buffers;
}

std::vector<FramePass> PlanFrame(SampleStore store) {
    using enum Attachment;
    using Kind = FramePass::Kind;
    // On the chip, the picture takes the place of the colour samples: it is what the passes draw into.
    const Attachment colors = store == SampleStore::OnChip ? Picture : SampleColors;
    std::vector<FramePass> plan = {
        {Kind::Shadows, {ShadowDepths}, {}},
        {Kind::Scene, {ShadowDepths, colors, SampleDepths}, {ShadowDepths}},
        {Kind::Interface, {colors, SampleDepths}, {SampleDepths}},
    };
    if (store == SampleStore::Buffers) plan.push_back({Kind::Resolve, {SampleColors, Picture}, {SampleColors}});
    plan.push_back({Kind::Deliver, {Picture}, {Picture}});
    return plan;
}

const std::vector<Attachment>& InvalidatedAfter(SampleStore store, FramePass::Kind kind) {
    // Asked at the end of every pass: the plans are made once.
    static const std::vector<FramePass> buffers = PlanFrame(SampleStore::Buffers);
    static const std::vector<FramePass> onChip = PlanFrame(SampleStore::OnChip);
    static const std::vector<Attachment> none;
    for (const FramePass& pass : store == SampleStore::OnChip ? onChip : buffers) {
        if (pass.kind == kind) return pass.invalidatedAfter;
    }
    return none;
}

}  // namespace engine
