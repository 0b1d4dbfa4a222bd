#pragma once
#include "engine/scene/component.h"

/// Reads the remote advert pacing once, as soon as the device is online.
class RemoteDataReceiver : public engine::Component {
public:
    static void Describe(engine::Type<RemoteDataReceiver>& type);

    void Start() override { Run(Read()); }

    /// Start-up doesn't wait for this: it raises `OnComplete` only where the scene has set `_allowedInner`.
    void AllowSceneTransition();

    /// Raised at once when the device is offline, and after the read, however that went.
    engine::Event<> OnComplete;

private:
    engine::Routine Read();

    bool _allowedOuter = false;
    bool _allowedInner = false;
};
