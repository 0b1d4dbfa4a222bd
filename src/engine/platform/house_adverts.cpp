/*
 * Imitates an advert network with local templates and delayed calls. Loading takes a fixed time
 * and ends in a loaded or failed event, and a full-screen advert must be loaded again after each
 * attempt to show it. Both full-screen formats share the network's failure switches and its record
 * of the screen that is showing. The banner follows a simpler path: once loaded, it is shown and
 * stays.
 */
#include "engine/platform/house_adverts.h"

#include "engine/content/template.h"
#include "engine/input/input.h"
#include "engine/platform/advert_view.h"
#include "engine/platform/service.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

constexpr float kBannerHeight = 170;  // Screen pixels.

// The template's object must carry a component of the requested view type, as the callers use the
// result unchecked.
template <class View>
Ref<View> Present(std::string_view name) {
    SceneObject& object = Assets::Load<Template>(fmt::format("services/adverts/{}", name))->Instantiate();
    object.KeepAcrossScenes();
    return object.Get<View>();
}

}  // namespace

class HouseAdverts::Format final : public Tracked, public FullScreenAdverts {
public:
    Format(HouseAdverts& network, AdvertFormat format)
        : _network(network), _rewards(format == AdvertFormat::Rewarded) {}

    void Load(const std::string& unit) override {
        // While a load is pending, further calls are dropped, and the event names the unit of the
        // first.
        if (std::exchange(_loading, true)) return;
        DelayedCall(*this, kSecondsToLoad, [this, unit] {
            _loading = false;
            // An advert that is already loaded stays ready, so even with failsToLoad set this
            // reports success for it.
            _ready = _ready || !_network.failsToLoad;
            (_ready ? onLoaded : onLoadFailed).Raise(unit);
        });
    }

    bool IsReady(const std::string& /*unit*/) const override { return _ready; }

    void Show(const std::string& unit) override {
        // The exchange comes first so that the loaded advert is used up even when showing it
        // fails. The last test keeps a rewarded and an interstitial advert from overlapping.
        if (!std::exchange(_ready, false) || _network.failsToDisplay || _network._onScreen.IsAlive()) {
            DelayedCall(*this, 0, [this, unit] { onDisplayFailed.Raise(unit); });
            return;
        }
        const Ref<AdvertScreen> screen = Present<AdvertScreen>(_rewards ? "rewarded" : "interstitial");
        _network._onScreen = screen.Identity();
        screen->onClicked.Add(this, [this, unit] { onClicked.Raise(unit); });
        screen->onClosed.Add(this, [this, unit, screen] {
            // The reward comes before the hidden event, so a listener that resumes the game on
            // hiding already knows of it. An advert closed before it was watched gives only the
            // hidden event.
            if (_rewards && screen->IsWatched()) onRewardReceived.Raise(unit);
            onHidden.Raise(unit);
        });
        DelayedCall(*screen, 0, [this, unit] {
            onDisplayed.Raise(unit);
            onRevenuePaid.Raise(unit);
        });
    }

private:
    HouseAdverts& _network;
    bool _rewards;
    bool _loading = false;
    bool _ready = false;
};

/// It is always as wide as the screen, and at the bottom, where the interface leaves room.
class HouseAdverts::Banner final : public Tracked, public BannerAdverts {
public:
    explicit Banner(const HouseAdverts& network) : _network(network) {}

    void Create(const std::string& unit, Position /*position*/) override {
        DelayedCall(*this, kSecondsToLoad, [this, unit] {
            // Unlike a full-screen load, each one replaces the earlier result, so a failure makes
            // a loaded banner unavailable to Show.
            _loaded = !_network.failsToLoad;
            (_loaded ? onLoaded : onLoadFailed).Raise(unit);
        });
    }

    void SetExtraParameter(const std::string&, const std::string&, const std::string&) override {}

    void SetBackgroundColor(const std::string& /*unit*/, Color color) override {
        // Kept as well as applied, so the colour may be set before or after the banner is shown.
        _background = color;
        if (_view) _view->SetBackgroundColor(color);
    }

    void Show(const std::string& unit) override {
        // A call before loading has finished is not remembered; Show has to be called again after
        // the loaded event.
        if (!_loaded || _view) return;
        _view = Present<AdvertBanner>("banner");
        _view->SetBackgroundColor(_background);
        _view->onClicked.Add(this, [this, unit] { onClicked.Raise(unit); });
        _view->onExpansionChanged.Add(
            this, [this, unit](bool expanded) { (expanded ? onExpanded : onCollapsed).Raise(unit); });
        DelayedCall(*this, 0, [this, unit] { onRevenuePaid.Raise(unit); });
    }

    Rect Layout(const std::string& /*unit*/) const override { return {{}, {Screen::kWidth, kBannerHeight}}; }
    // Converts pixels to inches and then to units: at 320 dots and 160 units per inch, 170 pixels
    // would give 85.
    float AdaptiveHeight() const override { return kBannerHeight * kUnitsPerInch / Screen::kDotsPerInch; }

private:
    const HouseAdverts& _network;
    Color _background = Color::Black();
    bool _loaded = false;
    Ref<AdvertBanner> _view;
};

AdvertNetwork& AdvertNetwork::Current() { return ProvidedOr<AdvertNetwork, HouseAdverts>(); }

// The parts receive a network that is still being constructed, so their constructors may only
// store the reference.
HouseAdverts::HouseAdverts()
    : _rewarded(std::make_unique<Format>(*this, AdvertFormat::Rewarded)),
      _interstitial(std::make_unique<Format>(*this, AdvertFormat::Interstitial)),
      _banner(std::make_unique<Banner>(*this)) {}

// Defined here because the header only declares the nested classes, and unique_ptr needs their
// full definitions to delete them.
HouseAdverts::~HouseAdverts() = default;

void HouseAdverts::Initialize() {
    DelayedCall(*this, kSecondsToStart, [this] { onInitialized.Raise(); });
}

FullScreenAdverts& HouseAdverts::FullScreen(AdvertFormat format) {
    return format == AdvertFormat::Rewarded ? *_rewarded : *_interstitial;
}

BannerAdverts& HouseAdverts::Banners() { return *_banner; }

}  // namespace engine
