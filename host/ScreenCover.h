#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace host {

// What one scene draws at full opacity over the whole of a box (a picture, a colour layer, a playing
// movie), so that a text or picture whose part on the canvas lies under what is drawn after it counts as
// hidden, under one cover or under several together. Made by the screen scan, read and dropped with it.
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
        // Whether its edges run along the canvas's, so that its bounds are the box itself.
        bool isUpright() const;
    };

    // An opaque box drawn at order, its content rectangle through nodeToWorld, which must be invertible.
    // Inside hole (canvas points) it draws nothing: an iris cut out of a colour field. A hole without
    // area cuts nothing.
    void add(const eng::AffineTransform& nodeToWorld, const eng::Size& size, Order order, const eng::Rect& hole);
    // Whether what is drawn after order hides the whole of box's part on the canvas, one cover or several
    // together. A turned box counts by its bounds, so that it is listed where in doubt.
    bool covers(const Box& box, Order order) const;

private:
    // An upright cover is kept as the rectangles it hides on the canvas, a hole cut out of it, and takes
    // its share of what shows; a turned one hides a rectangle only when it holds it whole.
    struct Opaque {
        Order order;
        eng::Rect area;  // canvas points, of an upright cover
        bool turned = false;
        eng::AffineTransform worldToNode;  // of a turned cover
        eng::Size size;
        eng::Rect hole;
    };

    void insert(Opaque opaque);
    static bool holds(const Opaque& turned, const eng::Rect& rect);
    // Adds to left what of shown an opaque box leaves in sight.
    static void addUncovered(const Opaque& opaque, const std::vector<eng::Rect>& shown, std::vector<eng::Rect>& left);

    std::vector<Opaque> opaque_;  // in drawing order, the last drawn last
};

} // namespace host
