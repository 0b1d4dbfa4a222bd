/*
 * Implements small menu components that work independently of one another. The spinner and the
 * fade start a tween in OnEnabled and kill it in OnDisabled, so they begin afresh on each
 * enabling. ImageController owns a list of instantiated pictures that is rebuilt as a whole and
 * used up from the front. Several of the others do little here beyond registering their fields and
 * operations.
 */
#include "meta/ui-kit/widgets.h"

#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"

namespace {
// Emptying, filling and resting take one step each, so a full round of the spinner lasts 3
// seconds.
constexpr float kSpinnerStepSeconds = 1;
}

void ProgressAnimation::Describe(engine::Type<ProgressAnimation>& type) {
    type.Field<&ProgressAnimation::_image>("_image").Required();
}

void ProgressAnimation::OnEnabled() {
    using Fill = engine::Image::Fill;
    // Makes a tween to the given fill amount that sets the direction for the following sweep once
    // it is done. The direction thus changes at 0 or 1, where the image is fully empty or full and
    // the change doesn't show.
    const auto sweep = [this](float amount, Fill next) {
        return engine::TweenFill(*this, _image, amount, kSpinnerStepSeconds)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([this, next] { _image->SetFill(next); });
    };
    // Start from the state in which a round ends, full and counter-clockwise, so that the loop
    // repeats without a jump.
    _image->SetFillAmount(1);
    _image->SetFill(Fill::CounterClockwise);
    _sequence = engine::Sequence(*this)
                    .Append(sweep(0, Fill::Clockwise))
                    .Append(sweep(1, Fill::CounterClockwise))
                    .AppendInterval(kSpinnerStepSeconds)
                    .SetLoops(engine::kEndlessLoops);
}

void ActiveFade::Describe(engine::Type<ActiveFade>& type) {
    type.Field<&ActiveFade::_graphic>("_graphic")
        .Required()
        .Field<&ActiveFade::_duration>("_duration")
        .Field<&ActiveFade::_ease>("_ease");
}

void ActiveFade::OnEnabled() {
    // Reset first, because an earlier fade may have been killed halfway or have ended at full
    // alpha.
    _graphic->SetAlpha(0);
    _fadeTween = engine::TweenFade(*this, _graphic, 1, _duration).SetEase(_ease);
}

void ImageController::Describe(engine::Type<ImageController>& type) {
    type.Field<&ImageController::ImagePrefab>("ImagePrefab")
        .Field<&ImageController::Images>("Images")
        .Operation<&ImageController::CreateAllImages>("CreateAllImages")
        .Operation<&ImageController::RemoveImage>("RemoveImage")
        .Operation<&ImageController::RemoveAllImages>("RemoveAllImages");
}

void ImageController::CreateAllImages(int numberOfBullets) {
    // Clearing the row first makes its length match the number asked for. A count of 0 or less
    // just leaves it empty.
    RemoveAllImages();
    for (int i = 0; i < numberOfBullets; ++i) Images.push_back(ImagePrefab->Instantiate(Object()));
}

void ImageController::RemoveImage() {
    // at() throws std::out_of_range on an empty list, before front() and erase() could act on a
    // missing element. An entry whose reference is empty is dropped without a Destroy call.
    if (Images.at(0)) Images.front()->Destroy();
    Images.erase(Images.begin());
}

void ImageController::RemoveAllImages() {
    while (!Images.empty()) RemoveImage();
}

void Scaler::Describe(engine::Type<Scaler>& type) {
    type.Field<&Scaler::_scaleIn>("_scaleIn")
        .Field<&Scaler::_scaleOut>("_scaleOut")
        .Operation<&Scaler::ScaleIn>("ScaleIn")
        .Operation<&Scaler::ScaleOut>("ScaleOut");
}

void RendererManipulator::Describe(engine::Type<RendererManipulator>& type) {
    type.Operation<&RendererManipulator::EnableRenderers>("EnableRenderers")
        .Operation<&RendererManipulator::DisableRenderers>("DisableRenderers");
}

void RendererManipulator::SetRenderersEnabled(bool enabled) {
    // No earlier state is remembered, so enabling also turns on renderers that were already off
    // before DisableRenderers.
    for (const auto& renderer : Object().GetAllInChildren<engine::Renderer>()) renderer->SetEnabled(enabled);
}

void AnchorPositionChanger::Describe(engine::Type<AnchorPositionChanger>& type) {
    type.Field<&AnchorPositionChanger::_rect>("_rect");
}

void OnEnableEvent::Describe(engine::Type<OnEnableEvent>& type) { type.Field<&OnEnableEvent::action>("action"); }

void ObjectDestroyer::Describe(engine::Type<ObjectDestroyer>& type) {
    type.Field<&ObjectDestroyer::_objects>("_objects").Operation<&ObjectDestroyer::DestroyObjects>("DestroyObjects");
}

void ObjectDestroyer::DestroyObjects() {
    for (const auto& object : _objects) {
        // Unset entries are skipped. The list isn't emptied here, so a later call walks the same
        // entries again.
        if (object) object->Destroy();
    }
}

void StyleManager::Describe(engine::Type<StyleManager>& type) {
    type.Field<&StyleManager::AdsColor>("AdsColor")
        .Field<&StyleManager::NotEnoughColor>("NotEnoughColor")
        .Field<&StyleManager::DefaultPlaneColor>("DefaultPlaneColor")
        .Field<&StyleManager::DefaultButtonFirstColor>("DefaultButtonFirstColor")
        .Field<&StyleManager::DefaultButtonSecondColor>("DefaultButtonSecondColor")
        .Field<&StyleManager::HeaderFontSize>("HeaderFontSize")
        .Field<&StyleManager::ButtonFontSize>("ButtonFontSize");
}
