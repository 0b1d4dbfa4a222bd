#pragma once
#include <memory>

#include "engine/ui/interface_tree.h"

namespace engine {

class BatchPainter;
class ScreenPass;
struct CameraPass;

/// Draws a tree's world canvases after each camera, and its other canvases after the last.
class InterfaceRenderer final : public Tracked {
public:
    explicit InterfaceRenderer(const InterfaceTree& tree);
    ~InterfaceRenderer() override;

private:
    void DrawWorld(const CameraPass& pass);
    void DrawScreen(ScreenPass& pass);
    void Paint(const InterfaceTree::Element& element, float density);
    BatchPainter& Batch();

    const InterfaceTree& _tree;
    std::unique_ptr<BatchPainter> _batch;  ///< Made by the first frame that is drawn.
};

}  // namespace engine
