#pragma once
#include "engine/core/log.h"
#include "foundation/framework/singleton.h"
#include "foundation/shell/component_pool.h"

namespace engine {
class Text;
}

/// One line of the on-screen console.
class ScreenMessage : public engine::Component {
public:
    static void Describe(engine::Type<ScreenMessage>& type);

    void Show(std::string_view message);

private:
    engine::Ref<engine::Text> _text;
    float _disappearDelay = 30;
};

/// An on-screen console for test builds. It outlives its scene, and grows until it is cleared.
class ScreenDebugger : public SceneSingleton<ScreenDebugger, SecondCopy::DestroysItsObject> {
public:
    static void Describe(engine::Type<ScreenDebugger>& type);

    /// Titled lines are silent unless this has switched them on.
    static void SetDebugEnabled(bool enabled);
    static void Log(std::string_view title, std::string_view message);
    static void Log(std::string_view title, std::string_view message, engine::Color color);

    void OnEnabled() override;
    void OnDisabled() override { engine::LogHook().RemoveAll(*this); }

    void Send(std::string_view message) { _pool.GetObject(true, true)->Show(message); }
    void Clear() { _pool.DisableAll(); }

private:
    static void LogTitled(std::string_view title, std::string_view message, std::string_view hexColor);

    void WakeAsInstance() override;
    void Echo(std::string_view message, engine::LogType type);

    engine::Ref<engine::Template> _screenMessage;
    engine::Ref<engine::SceneObject> _parent;
    unsigned _logTypes = 0;    ///< A bit for each `engine::LogType`.
    bool _onlyCustom = false;  ///< Shows titled lines and nothing else.
    Pool<ScreenMessage> _pool;
    bool _echoing = false;
};
