/*
 * Small components that each do one thing at start: set the target frame rate, or initialize the
 * social network.
 */
#pragma once
#include "engine/platform/social_network.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"

class FPSLimiter : public engine::Component {
public:
    /* LagSimulation also returns to this rate when its slowdown ends. */
    static constexpr int kFramesPerSecond = 60;

    void Start() override { engine::Time::SetTargetFrameRate(kFramesPerSecond); }
};

class SocialSdkInit : public engine::Component {
public:
    void Start() override {
        if (auto* network = engine::Outside<engine::SocialNetwork>()) network->Initialize();
    }
};
