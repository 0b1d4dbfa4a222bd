/*
 * Sends copies of a money object flying from one or more sources to a target, one after another
 * along bent paths. AnimatedFly sets the pace and raises the start and finish events, while
 * SendPiece builds each path and hands it to a tween that destroys the copy on landing.
 * CurrencyObtainActivator passes the finish on as its own event while it is enabled.
 */
#include "meta/economy/currency_obtain_animation.h"

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"

using engine::Vec3;

namespace {
// Shares of the distance at which the path bends. SideOf tells only the first bend from the rest,
// so a third one would lean the same way as the second.
constexpr std::array kBendsAlongTheWay = {0.35f, 0.70f};
}

void CurrencyObtainAnimation::Describe(engine::Type<CurrencyObtainAnimation>& type) {
    using Self = CurrencyObtainAnimation;
    type.Field<&Self::_moneyView>("_moneyView")
        .Required()
        .Field<&Self::_sourceTransform>("_sourceTransform")
        .Field<&Self::_targetTransform>("_targetTransform")
        .Required()
        .Field<&Self::_startDelay>("_startDelay")
        .Field<&Self::_flyDelay>("_flyDelay")
        .Field<&Self::_flyDuration>("_flyDuration")
        .Field<&Self::_flyEase>("_flyEase")
        .Field<&Self::_flyDispersion>("_flyDispersion")
        .Field<&Self::_dispersionType>("_dispersionType")
        .Field<&Self::_activateOnStart>("_activateOnStart")
        .Field<&Self::onAnimationStarted>("onAnimationStarted")
        .Field<&Self::onFirstPieceFinished>("onFirstPieceFinished")
        .Field<&Self::onAnimationFinished>("onAnimationFinished")
        .Operation<&Self::Animate>("Animate");
}

void CurrencyObtainAnimation::Start() {
    if (_activateOnStart) Animate();
}

engine::Routine CurrencyObtainAnimation::AnimatedFly() {
    co_await engine::Seconds(_startDelay);
    onAnimationStarted.Raise();
    for (int piece = 0; piece < VIEW_COUNT; ++piece) {
        SendPiece(piece);
        // After the last piece it waits for the flight instead of the gap. With 5 pieces, a gap of
        // 0.1 and a flight of 0.8 seconds, the finish comes about 1.2 seconds after the start
        // event.
        co_await engine::Seconds(piece + 1 < VIEW_COUNT ? _flyDelay : _flyDuration);
    }
    onAnimationFinished.Raise();
}

void CurrencyObtainAnimation::SendPiece(int piece) {
    // Sources are used in turn: with 3 of them, pieces 0 to 4 leave from 0, 1, 2, 0 and 1. With
    // none, pieces leave from the money object itself.
    const auto source = _sourceTransform.empty() ? _moneyView : _sourceTransform[piece % _sourceTransform.size()];
    // Both ends are read when the piece leaves, so a target that moves later only affects the
    // pieces still to be sent.
    const Vec3 from = source->Position();
    const Vec3 to = _targetTransform->Position();
    // At right angles to both the flight and the forward axis. It shrinks to nothing as the flight
    // nears that axis, and the path is then straight.
    const Vec3 sideways = Cross((to - from).Normalized(), Vec3::Forward()) * _flyDispersion;

    std::vector<Vec3> path;
    path.reserve(std::size(kBendsAlongTheWay) + 1);
    for (int bend = 0; const float share : kBendsAlongTheWay) {
        path.push_back(Lerp(from, to, share) + sideways * SideOf(piece, bend++));
    }
    // The end point gets no sideways shift, so each piece lands exactly on the target.
    path.push_back(to);

    const engine::Ref<engine::SceneObject> coin = _moneyView->Clone(_moneyView->Parent());
    // The copied object may itself be inactive, so the copy is switched on here.
    coin->SetActive(true);
    coin->SetPosition(from);
    TweenPath(*this, coin, std::move(path), _flyDuration).SetEase(_flyEase).OnComplete([this, coin, piece] {
        coin->Destroy();
        // All pieces fly equally long and piece 0 leaves first, so its landing stands for the
        // first arrival.
        if (piece == 0) onFirstPieceFinished.Raise();
    });
}

// Gives the factor for the sideways shift, between -1 and 1. Even pieces and the first bend count
// as -1, odd pieces and later bends as 1.
float CurrencyObtainAnimation::SideOf(int piece, int bend) const {
    const float byPiece = piece % 2 == 0 ? -1 : 1;
    const float byBend = bend == 0 ? -1 : 1;
    switch (_dispersionType) {
        case DispersionType::Random:
            return engine::Random().Range(-1.0f, 1.0f);
        case DispersionType::EveryTwoSide:
            // Piece 0 goes -1 then 1, piece 1 goes 1 then -1, so neighbours weave in opposite
            // ways.
            return -byPiece * byBend;
        case DispersionType::LeftSide:
            return -1;
        case DispersionType::RightSide:
            return 1;
        case DispersionType::LeftToRightSide:
            return byBend;
        case DispersionType::RightToLeftSide:
            return -byBend;
        case DispersionType::RightOrLeftSide:
            // Both bends of a piece lean the same way, and the next piece takes the other side.
            return byPiece;
    }
    // Reached only by a value outside the enumeration, which gives a straight path.
    return 0;
}

void CurrencyObtainActivator::Describe(engine::Type<CurrencyObtainActivator>& type) {
    type.Field<&CurrencyObtainActivator::currencyObtainAnimation>("currencyObtainAnimation")
        .Required()
        .Field<&CurrencyObtainActivator::onObtained>("onObtained")
        .Operation<&CurrencyObtainActivator::Activate>("Activate");
}

void CurrencyObtainActivator::OnEnabled() {
    currencyObtainAnimation->onAnimationFinished.Add(this, [this] { onObtained.Raise(); });
}

void CurrencyObtainActivator::OnDisabled() {
    // The animation may already be destroyed when this component is switched off.
    if (currencyObtainAnimation) currencyObtainAnimation->onAnimationFinished.RemoveAll(*this);
}
