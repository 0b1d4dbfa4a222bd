/*
 * Turns a list of steps, stored as data, into engine tweens and plays them as one sequence. Play
 * builds the sequence on its first call; Build asks TweenOf for a tween per step, and TweenOf
 * resolves the step's option name through OptionOf. The finished sequence is kept so that Restart
 * and the on-enable modes can use it again. TweenSequence starts several animations in turn,
 * spacing them by LengthOf.
 */
#include "meta/ui-kit/tween_animation.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"

namespace TweenGUI::Scripts {
namespace {

namespace Animations = TweenUtility::Data::Animations;
using TweenUtility::SequenceConnectionType;
using TweenUtility::Data::ComponentType;

template <class Enum>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const engine::EnumMember& member : engine::EnumMembers<Enum>()) names.emplace_back(member.name);
    return names;
}

/// The value of the piece's option in its component type's list; nothing when it names no member.
std::optional<int> OptionOf(const TweenPiece& piece) {
    // componentType is the index into this array, so the order must match the ComponentType enum:
    // Text is 2 and picks the third list. A new component type needs its list at the same
    // position; at() throws for a value past the end.
    constexpr std::array kListsByComponent = {
        &engine::EnumMembers<Animations::Transform>, &engine::EnumMembers<Animations::Image>,
        &engine::EnumMembers<Animations::Text>, &engine::EnumMembers<Animations::CanvasGroup>};
    for (const engine::EnumMember& member : kListsByComponent.at(static_cast<size_t>(piece.componentType))()) {
        if (member.name == piece.optionType) return member.value;
    }
    return std::nullopt;
}

engine::LoopType ToLoopType(TweenAnimation::LoopTypeC type) {
    if (type == TweenAnimation::LoopTypeC::Yoyo) return engine::LoopType::Yoyo;
    // None would end up as Incremental here, so Build leaves it out before calling.
    return type == TweenAnimation::LoopTypeC::Restart ? engine::LoopType::Restart : engine::LoopType::Incremental;
}

/// One pass, at the durations as written.
float LengthOf(const std::vector<TweenPiece>& pieces) {
    float length = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The first piece counts in full even when marked Join, as there is no piece before it to
        // run alongside.
        const bool joined = i > 0 && pieces[i].connectionType == SequenceConnectionType::Join;
        // A joined piece adds just the time by which it outlasts the piece before it. After a
        // piece of 1 s, a joined one of 1.5 s adds 0.5 and the length is 1.5; a joined one of 0.5
        // s adds nothing.
        length += joined ? std::max(0.0f, pieces[i].duration - pieces[i - 1].duration) : pieces[i].duration;
    }
    return length;
}

}  // namespace

std::vector<std::string> Animations::ConvertTransformToString() { return NamesOf<Transform>(); }
std::vector<std::string> Animations::ConvertImageToString() { return NamesOf<Image>(); }
std::vector<std::string> Animations::ConvertTextToString() { return NamesOf<Text>(); }
std::vector<std::string> Animations::ConvertCanvasGroupToString() { return NamesOf<CanvasGroup>(); }
std::vector<std::string> TweenUtility::Data::ConvertComponentTypeToString() { return NamesOf<ComponentType>(); }

void TweenPiece::Describe(engine::Type<TweenPiece>& type) {
    type.Field<&TweenPiece::floatValue>("floatValue")
        .Field<&TweenPiece::vector3Value>("vector3Value")
        .Field<&TweenPiece::colorValue>("colorValue")
        .Field<&TweenPiece::rotateMode>("rotateMode")
        .Field<&TweenPiece::duration>("duration")
        .Field<&TweenPiece::ease>("ease")
        .Field<&TweenPiece::valueType>("valueType")
        .Field<&TweenPiece::componentType>("componentType")
        .Field<&TweenPiece::optionType>("optionType")
        .Field<&TweenPiece::local>("local")
        .Field<&TweenPiece::connectionType>("connectionType");
}

void TweenAnimation::Describe(engine::Type<TweenAnimation>& type) {
    type.Field<&TweenAnimation::TweenPieces>("TweenPieces")
        .Field<&TweenAnimation::loopType>("loopType")
        .Field<&TweenAnimation::loopCount>("loopCount")
        .Field<&TweenAnimation::playMode>("playMode")
        .Field<&TweenAnimation::timeScale>("timeScale")
        .Range(0.001, 1000)
        .Operation<&TweenAnimation::Play>("Play")
        .Operation<&TweenAnimation::Restart>("Restart")
        .Operation<&TweenAnimation::Pause>("Pause");
}

// Reports bad option names while the data is being edited and leaves them unchanged. The same name
// would make TweenOf throw when the sequence is built.
void TweenAnimation::OnEdited() {
    for (const TweenPiece& piece : TweenPieces) {
        if (OptionOf(piece)) continue;
        engine::LogError("{}: a {} has no option \"{}\"", DebugName(), engine::EnumName(piece.componentType),
                         piece.optionType);
    }
}

void TweenAnimation::Start() {
    if (playMode == PlayMode::PlayOnStart) Play();
}

void TweenAnimation::OnEnabled() {
    if (PlaysOnEnable()) Play();
}

void TweenAnimation::OnDisabled() {
    // Pausing instead of killing keeps the sequence and its position, which Play needs to resume
    // it in PlayOnEnableResume.
    if (PlaysOnEnable()) _sequence.Pause();
}

void TweenAnimation::Play() {
    // An empty handle means nothing has been built yet, so the first call builds whatever the play
    // mode is.
    if (!_sequence) {
        Build();
    } else if (playMode == PlayMode::PlayOnEnableResume) {
        _sequence.Resume();
    } else if (playMode == PlayMode::PlayOnEnableRestart) {
        _sequence.Restart();
    }
}

bool TweenAnimation::PlaysOnEnable() const {
    return playMode == PlayMode::PlayOnEnableRestart || playMode == PlayMode::PlayOnEnableResume;
}

// Pieces, timeScale and loop settings are read here, so changing them later doesn't alter a
// sequence that is already built.
void TweenAnimation::Build() {
    _sequence = engine::Sequence(*this);
    // Restart and Resume need the sequence to outlive its own end.
    _sequence.KeepWhenComplete();
    for (const TweenPiece& piece : TweenPieces) {
        const bool appended = piece.connectionType == SequenceConnectionType::Append;
        // A stored number can lie outside the enum; it is refused here instead of passing for a
        // Join.
        if (!appended && piece.connectionType != SequenceConnectionType::Join)
            throw std::out_of_range("connectionType");
        // A timeScale of 2 plays a piece of 1 s in 0.5 s. The division needs a value other than 0,
        // and the range given in Describe starts at 0.001.
        const engine::Tween tween = TweenOf(piece, piece.duration / timeScale).SetEase(piece.ease);
        appended ? _sequence.Append(tween) : _sequence.Join(tween);
    }
    // Without a loop type, loopCount has no effect.
    if (loopType != LoopTypeC::None) _sequence.SetLoops(loopCount, ToLoopType(loopType));
}

engine::Tween TweenAnimation::TweenOf(const TweenPiece& piece, float seconds) {
    // Throws std::bad_optional_access when the name isn't in the component type's list.
    const int option = OptionOf(piece).value();
    // Fade is the one option a canvas group has, so the option's value needs no look.
    if (piece.componentType == ComponentType::CanvasGroup) {
        return engine::TweenFade(*this, Object().Get<engine::CanvasGroup>(), piece.floatValue, seconds);
    }
    if (piece.componentType != ComponentType::Transform) {
        // Both kinds are held as a Graphic, so one pair of tweens serves images and texts.
        engine::Ref<engine::Graphic> graphic = Object().Get<engine::Image>();
        if (piece.componentType == ComponentType::Text) graphic = Object().Get<engine::Text>();
        // Images and texts have the same options.
        return Animations::Image{option} == Animations::Image::Color
                   ? engine::TweenColor(*this, graphic, piece.colorValue, seconds)
                   : engine::TweenFade(*this, graphic, piece.floatValue, seconds);
    }
    // The targets are read from vector3Value in each case; rotateMode matters just to the two
    // rotations.
    switch (Animations::Transform{option}) {
        case Animations::Transform::Move:
            return engine::TweenPosition(*this, Object(), piece.vector3Value, seconds);
        case Animations::Transform::LocalMove:
            return engine::TweenLocalPosition(*this, Object(), piece.vector3Value, seconds);
        case Animations::Transform::Rotate:
            return engine::TweenRotation(*this, Object(), piece.vector3Value, seconds, piece.rotateMode);
        case Animations::Transform::LocalRotate:
            return engine::TweenLocalRotation(*this, Object(), piece.vector3Value, seconds, piece.rotateMode);
        // Scale is the one member left, since OptionOf returns values from the Transform list.
        default:
            return engine::TweenScale(*this, Object(), piece.vector3Value, seconds);
    }
}

void TweenSequence::Describe(engine::Type<TweenSequence>& type) {
    type.Field<&TweenSequence::_tweenAnimations>("_tweenAnimations")
        .Operation<&TweenSequence::StartSequence>("StartSequence");
}

engine::Routine TweenSequence::PlayInTurn() {
    for (const engine::Ref<TweenAnimation>& animation : _tweenAnimations) {
        animation->Play();
        // Play returns without waiting for the animation, so the routine waits out the computed
        // length before it starts the next one. It goes by time and doesn't ask the animation
        // whether it has ended.
        co_await engine::Seconds(LengthOf(animation->TweenPieces));
    }
}

}  // namespace TweenGUI::Scripts
