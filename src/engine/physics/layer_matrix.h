#pragma once
#include <map>

#include "engine/content/asset.h"
#include "engine/scene/layers.h"

namespace engine {

/// Which layers touch and trigger each other. Two meet unless the entry of one leaves the other out.
class LayerMatrix : public Asset {
public:
    using Rows = std::array<LayerMask, kLayerCount>;

    static void Describe(Type<LayerMatrix>& type);
    /// What each layer meets by `content/physics.json`; everything when there is no such file.
    static Rows Load();

    void OnEdited() override;

private:
    std::map<std::string, LayerMask, std::less<>> _meets;
};

}  // namespace engine
