/*
 * Checks how the driver's extensions decide where multisampled pixels are kept, and that the plan
 * of passes built on that choice drops its attachments at the right moment. One test feeds lists
 * of extension names to ChooseSampleStore. The other walks the plan for either store in order,
 * notes where an attachment is last used and where it is dropped, and then compares the two.
 */
#include "engine/render/frame_plan.h"

#include "support/test_game.h"

namespace {

using namespace engine;

TEST(FramePlanTest, SamplesStayOnTheChipWhereTheDriverAllows) {
    const struct {
        std::vector<std::string_view> extensions;
        SampleStore expected;
    } cases[] = {
        {{}, SampleStore::Buffers},
        {{"GL_EXT_discard_framebuffer", "GL_OES_shader_multisample_interpolation"}, SampleStore::Buffers},
        {{"GL_EXT_multisampled_render_to_texture2"}, SampleStore::Buffers},  // Only ever beside the first.
        {{"GL_OES_depth24", "GL_EXT_multisampled_render_to_texture"}, SampleStore::OnChip},
    };
    for (const auto& [extensions, expected] : cases)
        EXPECT_EQ(ChooseSampleStore(extensions), expected) << extensions.size();
}

TEST(FramePlanTest, EveryAttachmentIsInvalidatedAfterItsLastUseAndOnlyThen) {
    using enum Attachment;
    for (const SampleStore store : {SampleStore::Buffers, SampleStore::OnChip}) {
        const std::vector<FramePass> plan = PlanFrame(store);
        std::map<Attachment, size_t> lastUse, invalidated;
        for (size_t pass = 0; pass < plan.size(); ++pass) {
            for (const Attachment used : plan[pass].uses) {
                EXPECT_FALSE(invalidated.contains(used)) << "used after it was dropped, in pass " << pass;
                // Passes are walked from first to last, so a later use overwrites an earlier one
                // and the map ends up with the last.
                lastUse[used] = pass;
            }
            for (const Attachment dropped : plan[pass].invalidatedAfter)
                EXPECT_TRUE(invalidated.emplace(dropped, pass).second) << "dropped twice, in pass " << pass;
        }
        // Comparing whole maps also catches an attachment that is used but not dropped, or dropped
        // without a use, which the checks in the loop let through.
        EXPECT_EQ(invalidated, lastUse) << "each in the pass that last uses it";
        EXPECT_EQ(plan.back().kind, FramePass::Kind::Deliver);
        EXPECT_EQ(InvalidatedAfter(store, FramePass::Kind::Scene), std::vector{ShadowDepths});
        EXPECT_EQ(InvalidatedAfter(store, FramePass::Kind::Interface), std::vector{SampleDepths});

        // Only samples kept in buffers of their own are copied out, to be averaged.
        const bool copied =
            std::ranges::any_of(plan, [](const auto& pass) { return pass.kind == FramePass::Kind::Resolve; });
        EXPECT_EQ(copied, store == SampleStore::Buffers);
        EXPECT_EQ(lastUse.contains(SampleColors), store == SampleStore::Buffers);
    }
}

}  // namespace
