#pragma once
#include "engine/tween/ease.h"
#include "meta/weapons/unlock_progress.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Shows the progress towards a weapon, and follows it until disabled.
class ItemProgressView : public engine::Component {
public:
    static void Describe(engine::Type<ItemProgressView>& type);

    void Show(engine::Ref<ProgressBaseItemData> data);
    void OnDisabled() override { StopFollowing(); }

protected:
    virtual void OnShow(const ProgressBaseItemData& data) = 0;
    virtual void OnProgress(float /*value*/) {}

private:
    void StopFollowing();

    engine::Ref<ProgressBaseItemData> _data;
};

/// The weapon's picture and name.
class FaceItemProgressView : public ItemProgressView {
public:
    static void Describe(engine::Type<FaceItemProgressView>& type);

private:
    void OnShow(const ProgressBaseItemData& data) override;

    engine::Ref<engine::Image> _itemImage;
    engine::Ref<engine::Text> _title;
};

/// A bar that slides to each new value.
class ImageSlideItemProgressView : public ItemProgressView {
public:
    static void Describe(engine::Type<ImageSlideItemProgressView>& type);

    engine::Event<> onAnimationFinished;
    engine::Event<float> onAnimationUpdate;  ///< With the bar's fill.

private:
    void OnShow(const ProgressBaseItemData& data) override;
    void OnProgress(float value) override;

    engine::Ref<engine::Image> _progressBarImage;
    float _animationDelay = 0.5f;
    float _animationDuration = 0;
    engine::Ease _animationEase = engine::kDefaultEase;
};

/// A percentage. To make it count, bind `Preview` to a bar's updates.
class TextItemProgressView : public ItemProgressView {
public:
    static void Describe(engine::Type<TextItemProgressView>& type);

    void Preview(float normalizedValue);

private:
    void OnShow(const ProgressBaseItemData& data) override { Preview(data.Progress()); }

    engine::Ref<engine::Text> _progressText;
    bool _enableAnimation = false;  ///< This and the next may be set, to no effect.
    float _animationDuration = 0;
};
