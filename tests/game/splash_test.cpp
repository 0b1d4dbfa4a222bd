/*
 * Keeps the remote values back to see that the Splash scene waits for them and that they are in
 * force once it is left. One host serves as both the network and the remote values, and the read
 * it gives out looks at the host's answer at each poll, so the test ends the wait by filling that
 * answer in.
 */
#include "engine/platform/remote_values.h"
#include "services/ads/rewarded_ad.h"
#include "support/test_game.h"

namespace {

/// A connection on which the remote values come only when the test lets them.
struct SlowHost : engine::Network, engine::RemoteValues {
    struct Read : engine::Pending<engine::RemoteRoot> {
        explicit Read(const SlowHost& from) : host(from) {}
        // Null means that the answer is still to come. Otherwise the pointer leads into the host,
        // which must outlive the read.
        const engine::RemoteRoot* Poll() override { return host.answer ? &*host.answer : nullptr; }

        const SlowHost& host;
    };

    bool IsReachable() override { return true; }
    std::unique_ptr<engine::Pending<engine::RemoteRoot>> ReadRoot() override { return std::make_unique<Read>(*this); }

    std::optional<engine::RemoteRoot> answer;
};

TEST(SplashTest, ItWaitsForTheRemoteValuesSoThatTheyHoldInTheFirstLevel) {
    const auto host = std::make_shared<SlowHost>();
    TestGame game({.framesPerSecond = 20, .platform = [host](engine::Platform& platform) {
                       platform.Provide<engine::Network>(host);
                       platform.Provide<engine::RemoteValues>(host);
                   }});
    const auto hasLeft = [] { return engine::Scenes::ActiveName() != "Splash"; };
    game.OpenScene("Splash");
    // The full 6 seconds are meant to run out here, with the network reachable but silent.
    EXPECT_FALSE(game.RunUntil(hasLeft, 6));

    host->answer = {.error = "", .children = {{"rewarded_start_level", "5"}}};
    EXPECT_TRUE(game.RunUntil(hasLeft, 2));
    EXPECT_EQ(*Ad::ADS::RewardedAd::defaultAdShowLevel, 5);
}

}  // namespace
