#pragma once
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Counts whole seconds of real time down to 0.
class SecondsCounter : public engine::Component {
public:
    struct Events {
        static void Describe(engine::Type<Events>& type);

        engine::Event<int> onCountStarted;
        engine::Event<> onCountFinished, onCountCancelled;
    };

    static void Describe(engine::Type<SecondsCounter>& type);

    /// Replaces a running count. One of 0 seconds starts and never finishes.
    void StartCount(int seconds);
    void Cancel();

    Events events;

protected:
    virtual void OnCount(int currentSeconds) = 0;
    virtual void Finished() = 0;
    virtual void Started() = 0;

    int _maxSeconds = 0;

private:
    engine::Sequence _countSequence;
};

/// Shows the count as a draining image.
class SecondsImageFillCounter : public SecondsCounter {
public:
    static void Describe(engine::Type<SecondsImageFillCounter>& type);

private:
    void OnCount(int currentSeconds) override;
    void Finished() override;
    void Started() override;

    engine::Ref<engine::Image> _image;
    engine::Tween _drain;
};

class SecondsTextCounter : public SecondsCounter {
public:
    static void Describe(engine::Type<SecondsTextCounter>& type);

private:
    void OnCount(int currentSeconds) override;
    void Finished() override;
    void Started() override;

    engine::Ref<engine::Text> _text;
};
