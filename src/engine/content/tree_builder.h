#pragma once
#include <memory>
#include <vector>

#include "engine/content/reader.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Makes trees of objects outside the world, where nothing wakes: from JSON, or as copies.
class TreeBuilder {
public:
    static std::unique_ptr<SceneObject> BuildTemplate(const Reader& reader, std::string_view defaultName);
    /// The objects of a list, as the children of a nameless stand-in for the scene.
    static std::unique_ptr<SceneObject> BuildScene(const Reader& objects);
    static std::unique_ptr<SceneObject> Copy(const SceneObject& original);

private:
    /// Fields are read only once every object exists, since they may refer to any.
    struct Fill {
        const Json* json;
        std::string place;
        SceneObject* object;
        Component* component;  ///< Null for a "set".
    };

    static std::unique_ptr<SceneObject> NewObject(std::string name);
    static void Adopt(SceneObject& parent, std::unique_ptr<SceneObject> child);
    static void ReplaceLayer(SceneObject& root, int layer);
    static void ReadComponent(Component& component, const Reader& fields);
    static void ApplyOverride(const Reader& member);

    /// An object with only its template's contents, if it names one.
    static std::unique_ptr<SceneObject> Begin(const Reader& reader, std::string_view defaultName, int layer);
    void AddChildren(SceneObject& parent, const Reader& list);
    void AddComponents(SceneObject& object, const Reader& components);
    void Shape(SceneObject& object, const Reader& reader);
    void FillFields(SceneObject& top) const;

    std::vector<Fill> _fills;
};

}  // namespace engine
