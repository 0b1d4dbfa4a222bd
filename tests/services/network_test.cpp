/*
 * Drives the connectivity probes, remote values, analytics and ping against a real HTTP server on
 * loopback. The `Online` fixture joins that server, a network whose reachability a test can set,
 * and the game. Its tests typically write an address to `services.json`, restart the game so that
 * it takes effect, add a component and wait with `Await`. Answers take real time while game time
 * stands still, so waiting sets off no repeats. A test outside the fixture records what the
 * shipped settings ask for.
 */
#include "engine/platform/network.h"

#include <httplib.h>

#include <future>

#include "services/ads/connectivity.h"
#include "services/ads/interstitial_ad.h"
#include "services/ads/rewarded_ad.h"
#include "services/analytics/custom_events.h"
#include "services/remote/remote_data_receiver.h"
#include "services/services_game.h"

using Ad::ADS::InterstitialAd;
using Ad::ADS::RewardedAd;
using namespace std::chrono_literals;

namespace {

/// Answers on loopback: `/200`, `/204`, `/500`, `/slow` and `/never`, each with the same body, and `/head`, which
/// answers 200 to a HEAD request and 405 to any other. The server sends HEAD requests to the GET handler.
class Server {
public:
    Server() {
        // Several workers, so that a request held by `/never` doesn't keep others from being
        // answered.
        _server.new_task_queue = [] { return new httplib::ThreadPool(4); };
        _server.Get(R"(/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string path = request.matches[1];
            // Blocks until the destructor fulfils the promise. `/slow` waits on the same future,
            // so shutdown cuts its 40 ms short too.
            if (path == "never") _stopping.wait();
            if (path == "slow") _stopping.wait_for(40ms);
            // A path that begins with a digit names its own status: `500` answers 500, while
            // `slow` answers 200.
            response.status = std::isdigit(path[0]) ? std::stoi(path) : 200;
            if (path == "head" && request.method != "HEAD") response.status = 405;
            if (response.status != 204) response.set_content(body, "application/json");
        });
        _server.Post("/200", [this](const httplib::Request& request, httplib::Response&) {
            const std::scoped_lock lock(_mutex);
            // Bodies are joined in order of arrival, so the result is the same whether events come
            // one by one or several in a request.
            _posted += request.body;
        });
        // Binding before the thread starts makes the port known to `Address`. The constructor then
        // waits until the server runs, so a test can send at once.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~Server() {
        // Releases the handlers blocked in `/never` first; otherwise the join would wait for a
        // worker that never finishes.
        _stop.set_value();
        _server.stop();
        _thread.join();
    }

    std::string Address(std::string_view path) const { return fmt::format("http://127.0.0.1:{}/{}", _port, path); }

    std::string Posted() {
        const std::scoped_lock lock(_mutex);
        return _posted;
    }

    std::string body;  ///< To be set before the first request.

private:
    httplib::Server _server;
    // Must stay above `_stopping`, whose initializer takes the future from it.
    std::promise<void> _stop;
    std::shared_future<void> _stopping = _stop.get_future();
    std::mutex _mutex;
    std::string _posted;
    int _port;
    std::thread _thread;
};

/// The real network, but reachable on demand, and with less patience for a server that never answers.
struct LoopbackNetwork : engine::SystemNetwork {
    bool IsReachable() override { return reachable; }

    std::unique_ptr<engine::Pending<engine::WebResponse>> Send(const engine::WebRequest& request) override {
        ++requests;
        engine::WebRequest hurried = request;
        // Changes only the copy, so the caller's request keeps its timeout. A limit of 10 seconds
        // would become a tenth of a second.
        if (request.address.ends_with("never")) hurried.timeout /= 100;
        return SystemNetwork::Send(hurried);
    }

    bool reachable = true;
    int requests = 0;
};

class Online : public testing::Test {
protected:
    /// Launches the game anew with one setting.
    void Configure(std::string_view setting, const std::string& address) {
        // Replaces the whole file, so only this setting is in force, and it has to be written
        // before the restart.
        game.Write("services.json", fmt::format(R"({{"{}": "{}"}})", setting, address));
        game.Restart();
        // Drops the warnings of the launch, so that a test counts only those that follow.
        game.Warnings().clear();
    }

    /// The server takes real time, during which game time is held.
    bool Await(const std::function<bool()>& condition) {
        engine::Time::SetScale(0);
        // Each round sleeps for at least 1 ms, so it gives up after ten seconds of real time at
        // the earliest.
        for (int i = 0; i < 10000 && !condition(); ++i) {
            game.RunFrames();
            std::this_thread::sleep_for(1ms);
        }
        engine::Time::SetScale(1);
        // Evaluated once more after the loop, so a condition must bear being asked repeatedly.
        return condition();
    }

    void ReadRemoteValues(const std::string& address) {
        Configure("remoteValuesAddress", address);
        game.Add(R"({"components": {"RemoteDataReceiver": {}}})");
        // Subscribes before the next frame runs, so that the completion isn't missed.
        EventCounter complete(game.Find<RemoteDataReceiver>()->OnComplete);
        EXPECT_TRUE(Await([&] { return complete.Count() == 1; }));
    }

    // Members are destroyed in reverse order, so the server outlives the game that sends to it.
    // The game's callback uses `network`, which therefore has to be declared before it.
    Server server;
    std::shared_ptr<LoopbackNetwork> network = std::make_shared<LoopbackNetwork>();
    ServicesGame game{{.platform = [this](engine::Platform& platform) { platform.Provide<engine::Network>(network); }}};
};

TEST_F(Online, TheHeaderProbeCountsOnlyStatus200AndThePlainOneAnyAnswerWithoutAnError) {
    struct Case {
        std::string address;
        bool online, connected;
    };
    // Two addresses tell the probes apart. `/204` is a success other than 200, so only the plain
    // probe accepts it; `/head` refuses a GET with 405, so only the header probe does.
    const Case cases[] = {
        {server.Address("200"), true, true},    {server.Address("slow"), true, true},
        {server.Address("204"), false, true},   {server.Address("500"), false, false},
        {server.Address("head"), true, false},  {server.Address("never"), false, false},
        {"file:///etc/hostname", false, false}, {"", false, false},
    };
    for (const Case& probe : cases) {
        SCOPED_TRACE(probe.address);
        Configure("probeAddress", probe.address);
        game.Add(
            R"([{"components": {"InternetDetectionOperator": {}, "SettingsExtensions": {}}}, {"components": {"InternetAvailability": {}}}])");
        const auto relay = game.Find<InternetAvailability>();
        EventCounter online(relay->onAvailable), offline(relay->onNotAvailable);

        // Exactly one of the two events must come. The count of `online` is then 0 or 1 and
        // compares with the bool.
        ASSERT_TRUE(Await([&] { return online.Count() + offline.Count() == 1; }));
        EXPECT_EQ(online.Count(), probe.online);
        EXPECT_TRUE(Await([&] { return Ad::Tools::SettingsExtensions::Instance()->IsConnected() == probe.connected; }));
    }
}

TEST_F(Online, ProbesRepeatOnGameTime) {
    game.Add(R"({"components": {"InternetDetectionOperator": {}, "SettingsExtensions": {}}})");
    game.RunSeconds(11);
    EXPECT_EQ(network->requests, 3 + 2);
    // Frames go on at scale 0 but game time doesn't, so 20 more seconds leave the count at 5.
    engine::Time::SetScale(0);
    game.RunSeconds(20);
    EXPECT_EQ(network->requests, 3 + 2);
}

TEST_F(Online, RemoteValuesApplyPastChildrenThatAreNotIntegersAndAllButTheRewardLevelAreSaved) {
    // Three children should warn: `soon` isn't a number, 99999999999 doesn't fit a 32-bit int, and
    // 1.5 has a fraction. The text `12` is taken as an integer, and the unused `other` passes
    // quietly.
    server.body =
        R"({"inter_start_delay": "soon", "inter_default_delay": 45, "other": 7, "inter_start_level": 99999999999,
                      "inter_delay_after_rewarded": "12", "half": 1.5, "rewarded_start_level": 5})";
    ReadRemoteValues(server.Address("slow"));
    EXPECT_EQ(game.Warnings().size(), 3u);
    EXPECT_EQ(*RewardedAd::defaultAdShowLevel, 5);

    // After the relaunch the saved 45 and 12 come back, the two rejected values stay at 30 and 2,
    // and the reward level returns from 5 to 3 because it isn't saved.
    game.Restart();
    game.AddServices(1);
    game.RunSeconds(1);
    EXPECT_EQ(*RewardedAd::defaultAdShowLevel, 3);
    EXPECT_EQ(InterstitialAd::firstReloadDuration(), 30);
    EXPECT_EQ(InterstitialAd::defaultReloadDuration(), 45);
    EXPECT_EQ(InterstitialAd::afterRewardedReloadDuration(), 12);
    EXPECT_EQ(InterstitialAd::defaultLevelStart(), 2);
}

TEST_F(Online, AFailedRemoteReadChangesNothingAndStillCompletes) {
    const std::string good = R"({"rewarded_start_level": 5})";
    // Each case fails in its own way. `/204` drops the good body, `[5]` is valid JSON but no
    // object, and the last is a good object followed by 100000 spaces, so only its length can be
    // refused.
    const std::pair<const char*, std::string> cases[] = {
        {"500", good},         {"204", good},  {"never", good},
        {"200", "<html>\xff"}, {"200", "[5]"}, {"200", good + std::string(100'000, ' ')},
    };
    for (const auto& [path, body] : cases) {
        SCOPED_TRACE(path + body.substr(0, 10));
        // A new server for each case, because the body has to be in place before a server's first
        // request.
        Server faulty;
        faulty.body = body;
        ReadRemoteValues(faulty.Address(path));
        EXPECT_EQ(*RewardedAd::defaultAdShowLevel, 3);
        EXPECT_THAT(game.Warnings(), testing::ElementsAre(testing::HasSubstr("can't be read")));
    }
}

TEST_F(Online, OfflineTheReadCompletesAtOnceAndAgainOnceConnected) {
    network->reachable = false;
    game.Add(R"({"components": {"RemoteDataReceiver": {}}})");
    EventCounter complete(game.Find<RemoteDataReceiver>()->OnComplete);
    game.RunFrames(5);
    game.Find<RemoteDataReceiver>()->AllowSceneTransition();
    EXPECT_EQ(complete.Count(), 1);

    network->reachable = true;
    game.RunFrames(5);
    EXPECT_EQ(complete.Count(), 2);
    EXPECT_EQ(Saves::SaveSystem::Load("defaultReloadDuration", 0), 30) << "from the packaged values";
    // No address was configured, so even the completion after reconnecting sends nothing.
    EXPECT_EQ(network->requests, 0);
}

TEST_F(Online, StartUpReachesTheFirstLevelThoughNoServerAnswersOrTheSettingsAreGarbage) {
    const std::string silent =
        fmt::format(R"({{"remoteValuesAddress": "{0}", "probeAddress": "{0}"}})", server.Address("never"));
    // The second text lacks its closing brace, so it can't be parsed as JSON.
    for (const std::string& settings : {silent, std::string("{\"probeAddress\": 7")}) {
        game.Write("services.json", settings);
        game.Restart();
        game.OpenScene("Splash");
        ASSERT_TRUE(game.Find<RemoteDataReceiver>());
        EXPECT_TRUE(game.RunUntil(
            [] {
                // Timeouts run on real time, which simulated frames hardly use. The short sleep in
                // each check lets them run out within the 120 seconds allowed.
                std::this_thread::sleep_for(200us);
                return engine::Scenes::ActiveName().starts_with("Level 01");
            },
            120));
    }
}

TEST_F(Online, AnalyticsArePostedInOrderAndKeptInTheFileWhenThatFails) {
    const std::string first = "{\"event\":\"first\",\"parameters\":{}}",
                      second = "{\"event\":\"second\",\"parameters\":{}}";
    const auto sendBoth = [] {
        CustomEvents::SendNamePlacement("first", "");
        CustomEvents::SendNamePlacement("second", "");
    };
    Configure("analyticsAddress", server.Address("200"));
    sendBoth();
    // Both must hold: the server has the two lines in order, and the file is empty, so a posted
    // event isn't kept as well.
    EXPECT_TRUE(Await([&] { return game.EventLines().empty() && server.Posted() == first + "\n" + second + "\n"; }));

    // Only `/200` has a POST handler, so posting here gets 404, although a GET of the same path
    // would get 200.
    Configure("analyticsAddress", server.Address("missing"));
    game.Write("analytics.jsonl", "");
    sendBoth();
    EXPECT_TRUE(Await([&] { return game.EventLines() == std::vector{first, second}; }));
}

TEST(Unconfigured, TheGameAsShippedAsksNoHostAnything) {
    struct Recording : engine::SystemNetwork {
        bool IsReachable() override { return true; }
        std::unique_ptr<engine::Pending<engine::WebResponse>> Send(const engine::WebRequest& request) override {
            // Noted before the call is passed on, so an attempt counts even when it fails.
            asked.push_back(request.address);
            return SystemNetwork::Send(request);
        }
        std::unique_ptr<engine::Pending<engine::HostAddress>> LookUp(const std::string& hostName) override {
            asked.push_back(hostName);
            return SystemNetwork::LookUp(hostName);
        }
        std::unique_ptr<engine::Pending<engine::PingReply>> Ping(const engine::PingRequest& request) override {
            asked.push_back(request.address);
            return SystemNetwork::Ping(request);
        }
        std::vector<std::string> asked;
    };
    const auto network = std::make_shared<Recording>();
    ServicesGame game({.platform = [&](engine::Platform& platform) { platform.Provide<engine::Network>(network); }});
    game.OpenScene("Splash");
    ASSERT_TRUE(game.RunUntil([] { return engine::Scenes::ActiveName().starts_with("Level"); }, 60));
    game.Add(R"({"components": {"ToDisable": {}}})");
    // The ping needs some component to run on, and whichever is found first will do.
    game.Find<engine::Component>()->Run(TestPing::DoPing());
    game.RunSeconds(12);
    CustomEvents::SendNamePlacement("first", "");
    CustomEvents::SendNamePlacement("second", "");

    // `Each` also passes on an empty list, so this check is what proves that anything was asked.
    EXPECT_THAT(network->asked, testing::Contains("")) << "the probes did ask";
    EXPECT_THAT(network->asked, testing::Each(""));
    EXPECT_EQ(game.EventLines().back(), R"({"event":"second","parameters":{}})") << "kept in the file instead";
}

TEST_F(Online, ThePingLooksUpTheProbesHostAndComesToAnEnd) {
    Configure("probeAddress", server.Address("200"));
    game.Add(R"({"components": {"ToDisable": {}}})");
    game.Find<engine::Component>()->Run(TestPing::DoPing());
    EXPECT_TRUE(Await([] { return *TestPing::isDone; }));
    // The port and the path of the probe address must be gone, leaving the bare host.
    EXPECT_EQ(*TestPing::ipAdd, "127.0.0.1");
}

}  // namespace
