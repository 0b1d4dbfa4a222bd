#pragma once
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// Sends a stream of coins from the earnings to the balance.
class CurrencyObtainAnimation : public engine::Component {
public:
    /// To which side a coin's path bends, at its first and its second bend.
    enum class DispersionType {
        Random,
        EveryTwoSide,
        LeftSide,
        RightSide,
        LeftToRightSide,
        RightToLeftSide,
        RightOrLeftSide
    };

    static constexpr int VIEW_COUNT = 10;

    static void Describe(engine::Type<CurrencyObtainAnimation>& type);

    engine::Event<> onAnimationStarted;
    engine::Event<> onFirstPieceFinished;
    engine::Event<> onAnimationFinished;

    void Start() override;
    void Animate() { Run(AnimatedFly()); }

private:
    engine::Routine AnimatedFly();
    void SendPiece(int piece);
    /// -1 to 1; negative is left.
    float SideOf(int piece, int bend) const;

    engine::Ref<engine::SceneObject> _moneyView;
    std::vector<engine::Ref<engine::SceneObject>> _sourceTransform;  ///< Taken in turn.
    engine::Ref<engine::SceneObject> _targetTransform;
    float _startDelay = 0;
    float _flyDelay = 0;  ///< Seconds between coins.
    float _flyDuration = 0;
    engine::Ease _flyEase = engine::kDefaultEase;
    float _flyDispersion = 0;  ///< Pixels.
    DispersionType _dispersionType = DispersionType::Random;
    bool _activateOnStart = false;
};

/// Starts the coins, and tells when they have all arrived.
class CurrencyObtainActivator : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyObtainActivator>& type);

    engine::Ref<CurrencyObtainAnimation> currencyObtainAnimation;
    engine::Event<> onObtained;

    void OnEnabled() override;
    void OnDisabled() override;
    void Activate() { currencyObtainAnimation->Animate(); }
};
