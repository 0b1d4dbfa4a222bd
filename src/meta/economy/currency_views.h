#pragma once
#include "engine/core/run_scoped.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Follows the wallet's balance while enabled.
class EconomicsView : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void ChangeView(int value) = 0;
};

class EconomicsTextView : public EconomicsView {
public:
    static void Describe(engine::Type<EconomicsTextView>& type);

protected:
    void ChangeView(int value) override;

private:
    engine::Ref<engine::Text> _text;
};

/// Counts up or down to the balance. A new one, in the next scene, goes on from what the last one showed, so
/// that no count starts again from an older figure; the first of a run counts up from 0.
class EconomicsAnimatedTextView : public EconomicsTextView {
public:
    static void Describe(engine::Type<EconomicsAnimatedTextView>& type);

    void Wake() override { _currentValue = *lastShown; }
    void PhysicsStep() override;

private:
    void ChangeView(int value) override;
    void Show();

    static inline engine::RunScoped<int> lastShown{0};

    int _stepDiv = 1;  ///< The physics steps that a count takes.
    int _step = 0;
    int _currentValue = 0;
    int _targetValue = 0;
};

/// Follows one pool of the level's earnings while enabled.
class EconovicsSeparateView : public engine::Component {
public:
    static void Describe(engine::Type<EconovicsSeparateView>& type);

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void ChangeView(int value) = 0;

private:
    void Refresh();

    std::string _id;
};

class EconomicsSeparateTextView : public EconovicsSeparateView {
public:
    static void Describe(engine::Type<EconomicsSeparateTextView>& type);

private:
    void ChangeView(int value) override;

    engine::Ref<engine::Text> _text;
};
