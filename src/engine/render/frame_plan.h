#pragma once
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Where a frame's samples are kept until they are averaged into its picture.
enum class SampleStore {
    /// Multisampled buffers of the frame's own, averaged into the picture by a copy: what every driver offers, but
    /// a tiled processor writes every sample out to memory and reads it back.
    Buffers,
    /// The picture itself, a plain texture that the driver multisamples in its tile memory and averages as it
    /// writes each tile out: no sample ever leaves the chip.
    OnChip,
};

/// The better that the driver offers, given the names of its extensions.
SampleStore ChooseSampleStore(std::span<const std::string_view> extensions);

/// What a frame draws into or reads.
enum class Attachment {
    ShadowDepths,  ///< The shadow map.
    SampleColors,  ///< Only with `SampleStore::Buffers`.
    SampleDepths,
    Picture,  ///< The averaged colours, which the window shows or a capture reads.
};

/// One pass of a frame, in order: the shadows and the scene for each camera, then the interface over them, then
/// (with `SampleStore::Buffers`) the averaging copy, then the picture's delivery to the window or to memory.
struct FramePass {
    enum class Kind { Shadows, Scene, Interface, Resolve, Deliver };

    Kind kind;
    std::vector<Attachment> uses;
    /// Whose contents nothing reads again: a tiled processor needn't write them out, nor read them back in. Each
    /// is cleared, or wholly overwritten, before its next use.
    std::vector<Attachment> invalidatedAfter;
};

std::vector<FramePass> PlanFrame(SampleStore store);
/// What the plan invalidates after the passes of that kind.
const std::vector<Attachment>& InvalidatedAfter(SampleStore store, FramePass::Kind kind);

}  // namespace engine
