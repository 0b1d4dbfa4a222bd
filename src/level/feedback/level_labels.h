#pragma once
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Counts a percentage up, in a label and a filled image.
class PercentsAfterFinish : public engine::Component {
public:
    static void Describe(engine::Type<PercentsAfterFinish>& type);

    int targetPercent = 0;
    int lastPercent = 0;

    void Calculate() { Run(CountUp()); }

private:
    engine::Routine CountUp();

    engine::Ref<engine::Text> percentText;
    engine::Ref<engine::Image> FillImage;
};

/// Shows the running level number.
class LevelView : public engine::Component {
public:
    static void Describe(engine::Type<LevelView>& type);

    void Start() override;

private:
    engine::Ref<engine::Text> _text;
};
