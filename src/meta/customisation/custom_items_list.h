#pragma once
#include "engine/content/template.h"
#include "engine/scene/component.h"

class CustomItem;

namespace engine {
class Text;
}

/// One page of the outfit screen: a title, and a cell for each piece.
class ItemCategoryView : public engine::Component {
public:
    static void Describe(engine::Type<ItemCategoryView>& type);

    void Initialize(std::string_view title, const std::vector<engine::Ref<CustomItem>>& items);

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Template> _viewPrefab;
    engine::Ref<engine::SceneObject> _viewParent;
};

/// Pages through the categories of outfit pieces.
class CustomItemsList : public engine::Component {
public:
    struct Category {
        static void Describe(engine::Type<Category>& type);

        std::string title;
        std::vector<engine::Ref<CustomItem>> items;
    };

    static void Describe(engine::Type<CustomItemsList>& type);

    void Start() override { Initialize(); }

    void Next();
    void Prev() { Turn(-1); }
    /// From 1 on the first page to 0 on the last.
    float Normalized() const { return _normalized; }

private:
    void Initialize();
    void Turn(int pages);
    void ShowPage();

    std::vector<Category> _categories;
    engine::Ref<engine::Template> _categoryViewPrefab;
    engine::Ref<engine::SceneObject> _viewParent, _upArrow, _downArrow;
    float _normalized = 1;
    int _index = 0;
    std::vector<engine::Ref<ItemCategoryView>> _categoryInstances;
};
