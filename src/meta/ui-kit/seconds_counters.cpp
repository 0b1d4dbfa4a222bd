/*
 * Runs a countdown as a sequence of one-second waits in real time and leaves it to subclasses how
 * a second is shown. StartCount kills the old sequence, raises onCountStarted and calls Started
 * before the first OnCount; when the sequence completes, onCountFinished is raised before Finished
 * hides the image or text. Cancel doesn't call Finished, so the display itself stays active after
 * it.
 */
#include "meta/ui-kit/seconds_counters.h"

#include "engine/ui/image.h"
#include "engine/ui/interface_tweens.h"
#include "engine/ui/text.h"

void SecondsCounter::Events::Describe(engine::Type<Events>& type) {
    type.Field<&Events::onCountStarted>("onCountStarted")
        .Field<&Events::onCountFinished>("onCountFinished")
        .Field<&Events::onCountCancelled>("onCountCancelled");
}

void SecondsCounter::Describe(engine::Type<SecondsCounter>& type) {
    type.Field<&SecondsCounter::events>("events")
        .Operation<&SecondsCounter::StartCount>("StartCount")
        .Operation<&SecondsCounter::Cancel>("Cancel");
}

void SecondsCounter::StartCount(int seconds) {
    // Stored before OnCount runs, because the image counter divides by it.
    _maxSeconds = seconds;
    _countSequence.Kill();
    _countSequence = engine::Sequence(*this);
    _countSequence.SetTimeBase(engine::TimeBase::Real);
    events.onCountStarted.Raise(seconds);
    Started();
    // Stopping here also keeps the image counter from dividing by a _maxSeconds of 0.
    if (seconds <= 0) return;

    OnCount(seconds);
    // A count of 3 shows 3 at once, then 2, 1 and 0 after one, two and three seconds. The
    // callbacks run after this loop has ended, so left is captured by value.
    for (int left = seconds - 1; left >= 0; --left) {
        _countSequence.AppendInterval(1).AppendCallback([this, left] { OnCount(left); });
    }
    _countSequence.OnComplete([this] {
        events.onCountFinished.Raise();
        Finished();
    });
}

void SecondsCounter::Cancel() {
    _countSequence.Kill();
    events.onCountCancelled.Raise();
}

void SecondsImageFillCounter::Describe(engine::Type<SecondsImageFillCounter>& type) {
    type.Base<SecondsCounter>().Field<&SecondsImageFillCounter::_image>("_image").Required();
}

void SecondsImageFillCounter::OnCount(int currentSeconds) {
    // With 4 seconds in all and 3 left, the image jumps to 0.75 and drains to 0.5 by the next
    // call.
    const float step = 1.0f / static_cast<float>(_maxSeconds);
    _image->SetFillAmount(static_cast<float>(currentSeconds) * step);
    _drain.Kill();
    _drain = engine::TweenFill(*this, _image, static_cast<float>(currentSeconds - 1) * step, 1)
                 .SetEase(engine::Ease::Linear)
                 .SetTimeBase(engine::TimeBase::Real);
}

void SecondsImageFillCounter::Finished() { _image->Object().SetActive(false); }

void SecondsImageFillCounter::Started() { _image->Object().SetActive(true); }

void SecondsTextCounter::Describe(engine::Type<SecondsTextCounter>& type) {
    type.Base<SecondsCounter>().Field<&SecondsTextCounter::_text>("_text").Required();
}

void SecondsTextCounter::OnCount(int currentSeconds) { _text->SetNumber(currentSeconds); }

void SecondsTextCounter::Finished() { _text->Object().SetActive(false); }

void SecondsTextCounter::Started() { _text->Object().SetActive(true); }
