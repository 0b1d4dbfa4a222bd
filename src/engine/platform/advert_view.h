#pragma once
#include "engine/scene/component.h"

namespace engine {

class Image;
class Text;

/// The root of a built-in full-screen advert: a countdown on real time, and what its buttons call.
class AdvertScreen : public Component {
public:
    static void Describe(Type<AdvertScreen>& type);

    void Frame() override;

    /// The countdown has run out.
    bool IsWatched() const { return _shownFor >= _duration; }
    void Click() { onClicked.Raise(); }
    void Close();

    Event<> onClicked;
    Event<> onClosed;

private:
    float _duration = 5;
    Ref<Text> _countdown;
    Ref<Image> _progress;
    Event<> _onWatched;

    float _shownFor = 0;
};

/// The root of the built-in banner, which a tap opens out for a while.
class AdvertBanner : public Component {
public:
    static void Describe(Type<AdvertBanner>& type);

    void SetBackgroundColor(Color color);
    void Click();

    Event<> onClicked;
    Event<bool> onExpansionChanged;

private:
    Routine Expand();

    Ref<Image> _background;
    Ref<SceneObject> _expansion;
};

}  // namespace engine
