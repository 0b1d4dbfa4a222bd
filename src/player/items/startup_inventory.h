#pragma once
#include "foundation/framework/entity.h"
#include "player/items/item_generator.h"

namespace Vantor::Items {

/// Fills the inventory on its object when the entity starts.
class StartupInventory : public EntityComponent {
public:
    struct ItemContainerStartupItems {
        static void Describe(engine::Type<ItemContainerStartupItems>& type);

        std::string Name;  ///< The container's.
        std::vector<ItemGenerator> StartupItems;
    };

    static void Describe(engine::Type<StartupInventory>& type);

    void OnEntityStart() override;

private:
    std::vector<ItemContainerStartupItems> m_ItemContainersStartupItems;
};

}  // namespace Vantor::Items
