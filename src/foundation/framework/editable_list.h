#pragma once
#include <string>
#include <vector>

#include "engine/content/reader.h"

namespace Vantor {

/// A list of records filled by content.
template <class T>
using ReorderableArray = std::vector<T>;

/// The base of a settings record of which each user takes a copy.
template <class T>
struct CloneableObject {
    T GetMemberwiseClone() const { return static_cast<const T&>(*this); }
};

/// A scene, named in content by its file name.
class SceneField {
public:
    const std::string& SceneName() const { return m_SceneName; }
    operator const std::string&() const { return m_SceneName; }

    void Read(const engine::Reader& reader) {
        if (!reader.Value().IsText()) reader.Fail("expected the name of a scene");
        m_SceneName = reader.Value().Text();
    }

private:
    std::string m_SceneName;
};

namespace Extensions {

template <class T>
bool IndexIsValid(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

template <class T>
void CopyOther(std::vector<T>& list, const std::vector<T>& other) {
    list = other;
}

}  // namespace Extensions
}  // namespace Vantor

namespace Game::Attributes {
using Vantor::CloneableObject;
using Vantor::ReorderableArray;
using Vantor::SceneField;
}  // namespace Game::Attributes
