#pragma once
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

/// What a later copy of a `SceneSingleton` destroys.
enum class SecondCopy { RemovesItself, DestroysItsObject };

/// The first `T` to wake is the instance for as long as it exists; a later one destroys itself
/// and gets no further callback but `OnDestroyed`.
template <class T, SecondCopy kSecondCopy = SecondCopy::RemovesItself>
class SceneSingleton : public engine::Component {
public:
    /// Empty when there is none.
    static engine::Ref<T> Instance() { return _instance; }

    void Wake() final {
        if (!_instance.Identity().IsAlive()) {
            _instance = static_cast<T*>(this);
            WakeAsInstance();
        } else if (kSecondCopy == SecondCopy::RemovesItself) {
            RemoveFromObject();
        } else {
            Object().Destroy();
        }
    }

protected:
    /// Takes the place of `Wake`.
    virtual void WakeAsInstance() {}

private:
    static inline engine::Ref<T> _instance;
};

namespace Vantor {

/// A scene-wide service that is looked up when first needed, and again once it has been destroyed.
template <class T>
class Singleton : public engine::Component {
public:
    /// Empty while no active object has one.
    static engine::Ref<T> Instance() {
        if (!m_Instance) m_Instance = engine::FindInScene<T>();
        return m_Instance;
    }

private:
    static inline engine::Ref<T> m_Instance;
};

/// The one data asset of its type, wherever it lies in the content.
template <class T>
class AssetSingleton : public engine::Asset {
public:
    /// Empty when there is none.
    static engine::Ref<T> Instance() {
        if (m_Instance) return m_Instance;
        const std::vector<engine::Ref<T>> all = engine::Assets::LoadAll<T>("");
        if (!all.empty()) m_Instance = all.front();
        return m_Instance;
    }

private:
    static inline engine::Ref<T> m_Instance;
};

}  // namespace Vantor
