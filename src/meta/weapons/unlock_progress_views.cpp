/*
 * Shows a weapon's unlock progress as a picture with a name, a sliding bar or a percentage. The
 * shared `Show` leaves the previous record, subscribes to the new one and has the subclass draw it
 * at once. Later changes arrive in `OnProgress`, which only the bar overrides, so the percentage
 * moves on only when `Preview` is called.
 */
#include "meta/weapons/unlock_progress_views.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"
#include "foundation/framework/number_rounding.h"

void ItemProgressView::Describe(engine::Type<ItemProgressView>& type) {
    type.Operation<&ItemProgressView::Show>("Show");
}

void ItemProgressView::Show(engine::Ref<ProgressBaseItemData> data) {
    // Must precede the assignment, since it unsubscribes through `_data`. It also keeps a second
    // `Show` of the same record from adding a second handler.
    StopFollowing();
    _data = data;
    data->OnProgressChanged.Add(this, &ItemProgressView::OnProgress);
    OnShow(*data);
}

void ItemProgressView::StopFollowing() {
    // `_data` is kept, but enabling the view again does not resume following; that takes another
    // `Show`.
    if (_data) _data->OnProgressChanged.RemoveAll(*this);
}

void FaceItemProgressView::Describe(engine::Type<FaceItemProgressView>& type) {
    type.Base<ItemProgressView>()
        .Field<&FaceItemProgressView::_itemImage>("_itemImage")
        .Field<&FaceItemProgressView::_title>("_title");
}

void FaceItemProgressView::OnShow(const ProgressBaseItemData& data) {
    const BaseItemData& weapon = *data.ProgressItemData->ItemData;
    if (_itemImage) _itemImage->SetSprite(weapon.Sprite);
    if (_title) _title->SetText(weapon.Title);
}

void ImageSlideItemProgressView::Describe(engine::Type<ImageSlideItemProgressView>& type) {
    using Self = ImageSlideItemProgressView;
    type.Base<ItemProgressView>()
        .Field<&Self::_progressBarImage>("_progressBarImage")
        .Required()
        .Field<&Self::_animationDelay>("_animationDelay")
        .Field<&Self::_animationDuration>("_animationDuration")
        .Field<&Self::_animationEase>("_animationEase")
        .Field<&Self::onAnimationFinished>("onAnimationFinished")
        .Field<&Self::onAnimationUpdate>("onAnimationUpdate");
}

void ImageSlideItemProgressView::OnShow(const ProgressBaseItemData& data) {
    // Set without a tween, so the bar stands at the current progress and a later step slides on
    // from there.
    _progressBarImage->SetFillAmount(data.Progress());
}

void ImageSlideItemProgressView::OnProgress(float value) {
    TweenFill(*this, _progressBarImage, value, _animationDuration)
        .SetEase(_animationEase)
        .SetDelay(_animationDelay)
        .OnUpdate([this] { onAnimationUpdate.Raise(_progressBarImage->FillAmount()); })
        .OnComplete([this] { onAnimationFinished.Raise(); });
}

void TextItemProgressView::Describe(engine::Type<TextItemProgressView>& type) {
    type.Base<ItemProgressView>()
        .Field<&TextItemProgressView::_progressText>("_progressText")
        .Required()
        .Field<&TextItemProgressView::_enableAnimation>("_enableAnimation")
        .Field<&TextItemProgressView::_animationDuration>("_animationDuration")
        .Operation<&TextItemProgressView::Preview>("Preview");
}

void TextItemProgressView::Preview(float normalizedValue) {
    // Takes a share of 1, the scale of both `Progress()` and the bar's fill, so either can be
    // passed in.
    _progressText->SetText(fmt::format("{0}%", ExtensionMethods::PercentOf(normalizedValue, 1)));
}
