#pragma once
#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace engine {

enum class AdvertFormat { Rewarded, Interstitial };

/// Carries the unit that it is about. It never comes from inside the call that caused it.
using AdvertNotice = Event<std::string>;

class FullScreenAdverts {
public:
    virtual ~FullScreenAdverts() = default;

    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    /// Uses up the loaded advert.
    virtual void Show(const std::string& unit) = 0;

    AdvertNotice onLoaded, onLoadFailed;
    AdvertNotice onDisplayed, onDisplayFailed;
    AdvertNotice onClicked, onRevenuePaid, onHidden;
    AdvertNotice onRewardReceived;  ///< Of the rewarded format only.
};

class BannerAdverts {
public:
    enum class Position { TopCenter, BottomCenter };

    static constexpr float kUnitsPerInch = 160;

    virtual ~BannerAdverts() = default;

    /// Begins to load it, hidden.
    virtual void Create(const std::string& unit, Position position) = 0;
    virtual void SetExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void SetBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void Show(const std::string& unit) = 0;
    /// In screen pixels.
    virtual Rect Layout(const std::string& unit) const = 0;
    /// Of a banner as wide as the screen, in units of `kUnitsPerInch`.
    virtual float AdaptiveHeight() const = 0;

    AdvertNotice onLoaded, onLoadFailed;
    AdvertNotice onClicked, onRevenuePaid;
    AdvertNotice onExpanded, onCollapsed;
};

class AdvertNetwork {
public:
    /// The built-in one is `HouseAdverts`.
    static AdvertNetwork& Current();

    virtual ~AdvertNetwork() = default;

    virtual void SetAgeRestrictedUser(bool restricted) = 0;
    virtual void SetKey(const std::string& key) = 0;
    virtual void Initialize() = 0;

    virtual FullScreenAdverts& FullScreen(AdvertFormat format) = 0;
    virtual BannerAdverts& Banners() = 0;

    Event<> onInitialized;
};

}  // namespace engine
