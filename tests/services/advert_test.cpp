/*
 * Runs the advert services against the built-in house network, whose loads and displays can be
 * made to fail on demand. Launch adds the services and waits for the first load; the tests then
 * ask for adverts, tap them and compare rewards, game state and reported events. Time matters
 * throughout: an advert has to load before it can show, and interstitials also keep pauses between
 * them. Some tests restart the game to see what is remembered from one run to the next.
 */
#include "engine/platform/house_adverts.h"
#include "engine/ui/text.h"
#include "foundation/shell/event_manager.h"
#include "services/ads/ad_network_init.h"
#include "services/ads/availability.h"
#include "services/ads/banner_ad.h"
#include "services/ads/interstitial_ad.h"
#include "services/ads/interstitial_pacing.h"
#include "services/ads/rewarded_ad.h"
#include "services/ads/rewarded_controls.h"
#include "services/services_game.h"

using namespace Ad::ADS;
using engine::AdvertFormat;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Longer than a load takes, so after this wait an advert is ready unless loading was made to fail.
constexpr float kSecondsUntilLoaded = 1.5f;
// Long enough for a rewarded advert to count as watched to its end.
constexpr float kSecondsToWatch = 5.1f;

engine::HouseAdverts& House() { return engine::Use<engine::HouseAdverts>(); }
bool IsAdvertShowing() { return bool(engine::FindObject("Advert")); }

// Being Tracked lets the fixture pass itself as the owner of its reward callbacks.
class Adverts : public testing::Test, public engine::Tracked {
protected:
    // Level 3 is high enough for interstitials to come; level 2 is not.
    void Launch(int runningLevel = 3) {
        game.AddServices(runningLevel);
        game.RunSeconds(kSecondsUntilLoaded);
    }

    void AskForReward() {
        RewardedAd::Instance()->ShowRewardedAd(
            *this, [this] { ++rewards; }, "ads_x3_money");
    }

    /// Asks for one, and sits through it if it comes.
    bool InterstitialComes() {
        InterstitialAd::Instance()->ShowInterstitial("after_win");
        if (!IsAdvertShowing()) return false;
        // Closing is part of the helper, so the game runs on and the next pause has begun when it
        // returns.
        game.TapOn("Advert/Close");
        return true;
    }

    ServicesGame game{{.framesPerSecond = 20}};
    int rewards = 0;
};

TEST_F(Adverts, ARewardComesOnceAndOnlyForAnAdvertWatchedToItsEnd) {
    Launch();
    AskForReward();
    // Closed at once, so this advert must not pay.
    game.TapOn("Advert/Close");
    AskForReward();
    EXPECT_FALSE(IsAdvertShowing()) << "the next one takes time to load";

    game.RunSeconds(kSecondsUntilLoaded);
    AskForReward();
    game.TapOn("Advert/Offer");
    game.RunSeconds(kSecondsToWatch);
    // Watching to the end is not enough; the reward is paid when the advert closes.
    EXPECT_EQ(rewards, 0);
    game.TapOn("Advert/Close");
    // The network reports the reward once more, after the request has been served, and that must
    // not pay again.
    House().FullScreen(AdvertFormat::Rewarded).onRewardReceived.Raise("rewarded");

    EXPECT_EQ(rewards, 1);
    // Here watched only means closed without a tap on the offer: the first advert reports it
    // although it was closed at once. The request that came too early leaves a single
    // not_available line.
    EXPECT_THAT(game.TakeEvents(), ElementsAre("video_ads_available rewarded ads_x3_money success false",
                                               "video_ads_started rewarded ads_x3_money start false",
                                               "video_ads_watch rewarded ads_x3_money watched false 0",
                                               "video_ads_available rewarded ads_x3_money not_available false",
                                               "video_ads_available rewarded ads_x3_money success false",
                                               "video_ads_started rewarded ads_x3_money start false",
                                               "video_ads_watch rewarded ads_x3_money clicked false 0"));
    // The raw lines can still be read after TakeEvents has returned their short form.
    EXPECT_EQ(game.EventLines().back(),
              R"({"event":"video_ads_watch","parameters":{"ad_type":"rewarded",)"
              R"("placement":"ads_x3_money","result":"clicked","connection":false,"level_number":0}})");
}

// A request while none is ready, here one made while the advert is on screen, keeps the reward of the earlier one.
TEST_F(Adverts, TheRewardGoesToTheRequestWhoseAdvertWasWatched) {
    Launch();
    AskForReward();
    int others = 0;
    RewardedAd::Instance()->ShowRewardedAd(
        *this, [&] { ++others; }, "ads_key_x1");
    game.RunSeconds(kSecondsToWatch);
    game.TapOn("Advert/Close");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(others, 0);
}

// The failure of a load asked for before the start-up reaches nobody, and would otherwise hold back every later one.
TEST_F(Adverts, TheStartUpLoadsThoughAnEarlierLoadWasNeverAnswered) {
    // Adds the component without the other services, so that a load can be asked for before
    // InitializeRewardedAds is called.
    game.Add(R"({"components": {"RewardedAd": {"adUnitId": "rewarded"}}})");
    House().failsToLoad = true;
    RewardedAd::Instance()->Load();
    game.RunSeconds(kSecondsUntilLoaded);
    House().failsToLoad = false;
    RewardedAd::Instance()->InitializeRewardedAds();
    game.RunSeconds(kSecondsUntilLoaded);
    EXPECT_TRUE(RewardedAd::Instance()->Available());
}

TEST_F(Adverts, NoRewardFollowsAFailedDisplayOrGoesToAnOwnerThatHasGone) {
    Launch();
    House().failsToDisplay = true;
    AskForReward();
    game.RunSeconds(kSecondsUntilLoaded);
    EXPECT_EQ(game.TakeEvents().back(), "video_ads_started rewarded ads_x3_money fail false");
    // A reward reported after the failed display must find no request to pay.
    House().FullScreen(AdvertFormat::Rewarded).onRewardReceived.Raise("rewarded");

    House().failsToDisplay = false;
    // The owner belongs to the current scene and goes with it when Range opens. The advert stays
    // up and is watched to the end, yet the callback must not run.
    RewardedAd::Instance()->ShowRewardedAd(
        engine::SceneObject::Create("Shop"), [this] { ++rewards; }, "ads_key_x1");
    game.OpenScene("Range");
    game.RunSeconds(kSecondsToWatch);
    game.TapOn("Advert/Close");
    EXPECT_EQ(rewards, 0);
}

TEST_F(Adverts, SwitchedOffTheyShowNothingAndRewardAtOnce) {
    // Level 9 and the 40 seconds below rule out the level limit and the pause, leaving the switch
    // as the only reason for no interstitial.
    game.AddServices(9);
    AdNetworkInit::Instance()->enabledAds = false;
    game.Add(R"({"components": {"RewardedInvoker": {"_eventName": "ads_key_x1"}}})");
    game.RunSeconds(40);
    EventCounter granted(game.Find<RewardedInvoker>()->onSuccess);

    // No time passes between this call and the check, so the reward has to come within the call
    // itself.
    game.Find<RewardedInvoker>()->Show();
    EXPECT_EQ(granted.Count(), 1);
    EXPECT_FALSE(InterstitialComes());
    EXPECT_FALSE(engine::FindObject("Banner"));
    EXPECT_THAT(game.TakeEvents(), IsEmpty());
}

TEST_F(Adverts, FailedLoadsBackOffUpTo64SecondsAndASuccessStartsAfresh) {
    for (const AdvertFormat format : {AdvertFormat::Rewarded, AdvertFormat::Interstitial}) {
        game.Restart();
        // Set before the services are added, so that their very first load already fails.
        House().failsToLoad = true;
        game.AddServices(3);
        engine::FullScreenAdverts& network = House().FullScreen(format);
        EventCounter failures(network.onLoadFailed);
        const auto waitForFailure = [&] {
            const float start = engine::Time::Now();
            const int before = failures.Count();
            game.RunUntil([&] { return failures.Count() > before; }, 100);
            // Takes off the time of the load itself, which leaves the delay before it.
            return engine::RoundToInt(engine::Time::Now() - start - engine::HouseAdverts::kSecondsToLoad);
        };
        // The first load starts without a delay, so its result is not compared.
        waitForFailure();
        // The delay doubles from 2 up to 64 seconds and then stays there.
        for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(waitForFailure(), seconds);

        House().failsToLoad = false;
        // The retry that succeeds may be 64 seconds away, plus the time to load.
        ASSERT_TRUE(game.RunUntil([&] { return network.IsReady(""); }, 70));
        House().failsToLoad = House().failsToDisplay = true;
        // The failed display uses up the loaded advert and starts a new load, which fails too. The
        // retry after it comes in 2 seconds and not 64, because the success in between reset the
        // delay.
        network.Show("");
        waitForFailure();
        EXPECT_EQ(waitForFailure(), 2);
    }
}

TEST_F(Adverts, ControlsFollowWhetherARewardedOneIsReady) {
    Launch();
    // Added once an advert is ready, with the objects in the opposite state, so the components
    // have to apply the current state and not just wait for a change.
    game.Add(
        R"([{"name": "Offer", "active": false}, {"name": "Spinner"}, {"name": "Lamp", "active": false}, {"name": "Bell", "active": false},
        {"components": {
            "RewardedActiveStateEvent": {"_enabledOnAvailable": ["/Offer"], "_enabledOnNotAvailable": ["/Spinner"]},
            "RewardedStateEvent": {"onRewardedAvailable": [{"target": "/Lamp", "call": "SetActive", "with": true}],
                                   "onRewardedNotAvailable": [{"target": "/Lamp", "call": "SetActive", "with": false}]},
            "AdsAvailability": {"onAvailable": [{"target": "/Bell", "call": "SetActive", "with": true}],
                                "onNotAvailable": [{"target": "/Bell", "call": "SetActive", "with": false}]}}}])");
    const auto expectReady = [&](bool ready) {
        for (const char* name : {"Offer", "Lamp", "Bell"}) EXPECT_EQ(game.Object(name).IsActive(), ready) << name;
        EXPECT_EQ(game.Object("Spinner").IsActive(), !ready);
    };
    expectReady(true);
    // Showing the advert uses it up, so the controls switch until the next load is done.
    AskForReward();
    game.TapOn("Advert/Close");
    expectReady(false);
    game.RunSeconds(kSecondsUntilLoaded);
    expectReady(true);
}

TEST_F(Adverts, TheBannerFillsItsStripOutlivesTheSceneAndOpensOutAtATap) {
    Launch();
    game.OpenScene("Range");
    EventCounter expanded(BannerAd::OnAdExpanded), collapsed(BannerAd::OnAdCollapsed);
    game.TapOn("Banner/Strip");
    // The top edge of the strip must match the height that BannerHeight reports.
    EXPECT_NEAR(engine::Interface::ScreenRect(game.Object("Banner/Strip")).max.y, BannerAd::BannerHeight(), 0.1f);
    EXPECT_EQ(expanded.Count(), 1);
    // The banner folds up again by itself, without another tap.
    EXPECT_TRUE(game.RunUntil([&] { return collapsed.Count() == 1; }, 5));
}

TEST_F(Adverts, AnInterstitialStopsTheGameUntilItIsClosedAndNeverComesOnTheFirstLevels) {
    Launch(2);
    // Waits out the pause, so that the level is the only thing left to prevent the advert.
    game.RunSeconds(30);
    EXPECT_FALSE(InterstitialComes());
    EXPECT_THAT(game.TakeEvents(), IsEmpty());

    LevelManagement::Instance()->AddLevel();
    // This request brings nothing; the events below name after_win alone.
    InterstitialAd::Instance()->ShowWithLimitation(1, "early");
    InterstitialAd::Instance()->ShowWithLimitation(2, "after_win");
    game.RunSeconds(1);
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The advert has to stay up, and the game stopped, for as long as nobody closes it.
    game.RunSeconds(10);
    // Nothing goes on by itself, and the words say so.
    EXPECT_THAT(game.Find<engine::Text>("Advert/Note")->GetText(), testing::HasSubstr("Close it"));
    game.TapOn("Advert/Close");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_THAT(game.TakeEvents(), ElementsAre("video_ads_available interstitial after_win success false",
                                               "video_ads_started interstitial after_win start false",
                                               "video_ads_watch interstitial after_win watched false 0"));
}

TEST_F(Adverts, TheFirstPauseHoldsUntilAnInterstitialHasClosedOnThisDevice) {
    // Both pauses are set once, ahead of the loop, and have to outlast the restarts in it.
    InterstitialAd::SetFirstReloadDuration(20);
    InterstitialAd::SetDefaultReloadDuration(8);
    // The first run waits 20 seconds: nothing at 19.5, an advert at 21. One has then been closed,
    // so the second run starts with the short pause: nothing at 7.5, an advert at 9. Within a run
    // the next advert is refused after 7 seconds and comes after 8.5.
    for (const float pause : {20, 8}) {
        game.Restart();
        game.AddServices(3);
        game.RunSeconds(pause - 0.5f);
        EXPECT_FALSE(InterstitialComes()) << pause;
        game.RunSeconds(1.5f);
        EXPECT_TRUE(InterstitialComes()) << pause;
        game.RunSeconds(7);
        EXPECT_FALSE(InterstitialComes());
        game.RunSeconds(1.5f);
        EXPECT_TRUE(InterstitialComes());
    }
}

TEST_F(Adverts, ARewardedAdvertStartsAPauseWhichAnEarlierOneCutsShort) {
    Launch();
    // Lets the first pause pass, so the refusal below is due to the rewarded advert.
    game.RunSeconds(30);
    AskForReward();
    game.TapOn("Advert/Close");
    game.RunSeconds(20);
    EXPECT_FALSE(InterstitialComes());
    // Asks for a new pause 20 seconds into the running one. The earlier end still counts: the
    // interstitial comes 30.5 seconds after the rewarded advert closed.
    InterstitialAd::Instance()->Reload();
    game.RunSeconds(10.5f);
    EXPECT_TRUE(InterstitialComes());
}

TEST_F(Adverts, FinishButtonsCountOnePressASceneAcrossRuns) {
    for (int press = 1; press <= 4; ++press) {
        game.Restart();
        // Without a first pause, the saved count alone decides whether an advert is due.
        InterstitialAd::SetFirstReloadDuration(0);
        Launch();
        game.Add(R"({"components": {"InterInvokeByFinishButton": {"_targetAttempts": 2}}})");
        const auto buttons = game.Find<InterInvokeByFinishButton>();
        EventCounter lost(buttons->onLost), won(buttons->onWon), levelLost(EventManager::onLevelLost);

        buttons->LostCheckAndAddAttempts();
        // The second button in the same scene is ignored: won stays at 0 and the count goes up by
        // one only.
        buttons->WonCheckAndAddAttempts();
        EXPECT_EQ(lost.Count(), 0);
        game.RunSeconds(0.2f);
        // With a target of 2 the saved count goes 1, 2, then back to 0 as the third press shows
        // the advert, and the fourth press makes it 1 again.
        EXPECT_EQ(IsAdvertShowing(), press == 3);
        // The buttons' own events arrive after a short delay, and whether or not an advert has
        // come up.
        EXPECT_THAT((std::array{lost.Count(), won.Count(), levelLost.Count()}), ElementsAre(1, 0, 1));
        EXPECT_EQ(Saves::SaveSystem::Load("@interstitial_attempts", -1), press % 3);
    }
}

TEST_F(Adverts, ARestartShowsADueInterstitialWithoutBeingCounted) {
    InterstitialAd::SetFirstReloadDuration(0);
    Launch();
    // Due keeps its default target and is ready for an advert with no finishes counted, whereas
    // Early still needs one.
    game.Add(R"([{"name": "Due", "components": {"InterInvokeByFinishButton": {}}},
                 {"name": "Early", "components": {"InterInvokeByFinishButton": {"_targetAttempts": 1},
                     "InterstitialActionEvent": {"action": [{"call": "ResetCheckAttempts"}]}}}])");
    EventCounter early(game.Find<InterInvokeByFinishButton>("Early")->onReset),
        due(game.Find<InterInvokeByFinishButton>("Due")->onReset);

    game.Find<InterstitialActionEvent>()->Show();
    // With no advert due, the reset goes through at once.
    EXPECT_EQ(early.Count(), 1);
    game.Find<InterInvokeByFinishButton>("Due")->ResetCheckAttempts();
    EXPECT_EQ(due.Count(), 0);
    game.RunSeconds(0.2f);
    EXPECT_EQ(due.Count(), 1);
    EXPECT_EQ(game.TakeEvents().at(0), "video_ads_available interstitial reset success false");
    // The fallback of -1 comes back, so the restarts have stored no count at all.
    EXPECT_EQ(Saves::SaveSystem::Load("@interstitial_attempts", -1), -1);
}

TEST_F(Adverts, EveryFifthFinishOfARunAsksForAnInterstitial) {
    // With both pauses at zero, the number of finishes alone decides.
    InterstitialAd::SetFirstReloadDuration(0);
    InterstitialAd::SetDefaultReloadDuration(0);
    Launch();
    // Duplicates of the lasting services must not count each finish a second time, which would
    // move the adverts away from finishes 5 and 10.
    game.Add(R"({"name": "Second copies", "template": "services/lasting"})");
    for (int finish = 1; finish <= 10; ++finish) {
        game.RunSeconds(1);
        EventManager::FinishLevel();
        ASSERT_EQ(IsAdvertShowing(), finish % 5 == 0) << finish;
        if (IsAdvertShowing()) game.TapOn("Advert/Close");
    }
}

}  // namespace
