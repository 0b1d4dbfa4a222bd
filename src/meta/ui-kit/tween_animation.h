#pragma once
#include "engine/scene/component.h"
#include "engine/tween/transform_tweens.h"

namespace TweenGUI::Scripts {

namespace TweenUtility {

enum class SequenceConnectionType { Append, Join };

namespace Data {

enum class ValueType { Vector3, Float, Color };
enum class ComponentType { Transform, Image, Text, CanvasGroup };

/// What can be animated on each component type. The functions list the members' names.
namespace Animations {
enum class Transform { Move, LocalMove, Rotate, LocalRotate, Scale };
enum class Image { Color, Fade };
enum class Text { Color, Fade };
enum class CanvasGroup { Fade };

std::vector<std::string> ConvertTransformToString();
std::vector<std::string> ConvertImageToString();
std::vector<std::string> ConvertTextToString();
std::vector<std::string> ConvertCanvasGroupToString();
}  // namespace Animations

std::vector<std::string> ConvertComponentTypeToString();

}  // namespace Data
}  // namespace TweenUtility

/// One step of a `TweenAnimation`.
struct TweenPiece {
    static void Describe(engine::Type<TweenPiece>& type);

    float floatValue = 0;
    engine::Vec3 vector3Value;
    engine::Color colorValue;
    engine::RotateMode rotateMode = engine::RotateMode::Shortest;
    float duration = 0;
    engine::Ease ease = engine::kDefaultEase;
    TweenUtility::Data::ValueType valueType = {};  ///< Which of the values an editor shows.
    TweenUtility::Data::ComponentType componentType = {};
    std::string optionType;  ///< A member of the component type's `Animations` list.
    bool local = false;      ///< May be set, to no effect.
    TweenUtility::SequenceConnectionType connectionType = {};
};

namespace Pieces {

template <class Value>
struct TweenValuePiece : TweenPiece {
    Value value = {};
};
using TweenColorPiece = TweenValuePiece<engine::Color>;
using TweenFloatPiece = TweenValuePiece<float>;
using TweenVector3Piece = TweenValuePiece<engine::Vec3>;
using TweenRotatePiece = TweenVector3Piece;

}  // namespace Pieces

/// Plays a list of steps on its own object, as one sequence that is built on the first play.
class TweenAnimation : public engine::Component {
public:
    enum class LoopTypeC { None, Yoyo, Restart, Incremental };
    enum class PlayMode { Manual, PlayOnStart, PlayOnEnableRestart, PlayOnEnableResume };

    static void Describe(engine::Type<TweenAnimation>& type);

    void OnEdited() override;
    void Start() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// After the first time, it only acts in the two on-enable modes.
    void Play();
    void Restart() { _sequence.Restart(); }
    void Pause() {}

    std::vector<TweenPiece> TweenPieces;
    LoopTypeC loopType = LoopTypeC::None;
    int loopCount = 0;
    PlayMode playMode = PlayMode::Manual;
    float timeScale = 1;  ///< Divides every duration.

private:
    bool PlaysOnEnable() const;
    void Build();
    engine::Tween TweenOf(const TweenPiece& piece, float seconds);

    engine::Sequence _sequence;
};

/// Plays animations one after another.
class TweenSequence : public engine::Component {
public:
    static void Describe(engine::Type<TweenSequence>& type);

    void StartSequence() { Run(PlayInTurn()); }

private:
    engine::Routine PlayInTurn();

    std::vector<engine::Ref<TweenAnimation>> _tweenAnimations;
};

}  // namespace TweenGUI::Scripts
