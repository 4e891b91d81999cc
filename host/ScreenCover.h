#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace host {

// What one scene draws at full opacity over the whole of a box (a picture, a colour layer), so that a
// text or picture lying wholly under one drawn after it counts as hidden. Made by the screen scan, read
// and dropped with it.
class ScreenCover {
public:
    // When a node is drawn: by its global z-order first, then by its place in the drawing of the tree.
    struct Order {
        float globalZOrder = 0.0f;
        size_t sequence = 0;
        bool isAfter(const Order& other) const;
    };
    // A node's content rectangle on the canvas: its corners through the node's transform.
    struct Box {
        std::array<eng::Vec2, 4> corners;
        static Box of(const eng::AffineTransform& nodeToWorld, const eng::Size& size);
        eng::Rect bounds() const;
        // Whether some of it lies on the 640 x 1136 canvas; a box without area, when it touches it.
        bool overlapsCanvas() const;
    };

    // An opaque box drawn at order, its content rectangle through nodeToWorld, which must be invertible.
    // Inside hole (canvas points) it draws nothing: an iris cut out of a colour field. A hole without
    // area cuts nothing.
    void add(const eng::AffineTransform& nodeToWorld, const eng::Size& size, Order order, const eng::Rect& hole);
    // Whether something drawn after order hides the whole of box.
    bool covers(const Box& box, Order order) const;

private:
    struct Opaque {
        eng::AffineTransform worldToNode;
        eng::Size size;
        Order order;
        eng::Rect hole;
    };

    static bool hides(const Opaque& opaque, const Box& box);

    std::vector<Opaque> opaque_;
};

} // namespace host
