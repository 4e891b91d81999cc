#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace eng {

// Primitives a draw node keeps, in the node's own coordinates.
struct DrawnPolygon {
    std::vector<Vec2> vertices;
    Color4F fillColor;
    float borderWidth = 0.0f;
    Color4F borderColor;
};

struct DrawnSegment {
    Vec2 from;
    Vec2 to;
    float radius = 0.0f;
    Color4F color;
};

struct DrawnDot {
    Vec2 position;
    float radius = 0.0f;
    Color4F color;
};

// A node that records the shapes drawn into it; nothing is rasterised. Used as a stencil and for the
// strokes of the memo.
class DrawNode : public Node {
public:
    static constexpr float DEFAULT_LINE_WIDTH = 2.0f;

    DrawNode() = default;
    static DrawNode* create(float defaultLineWidth = DEFAULT_LINE_WIDTH);
    bool init() override;
    bool initWithLineWidth(float lineWidth);

    // drawing; a polygon needs at least three vertices, else it is logged and not kept
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // Forgets every shape; the line width stays.
    void clear();

    void setLineWidth(float lineWidth) { lineWidth_ = lineWidth; }
    float getLineWidth() const { return lineWidth_; }
    const std::vector<DrawnPolygon>& getPolygons() const { return polygons_; }
    const std::vector<DrawnSegment>& getSegments() const { return segments_; }
    const std::vector<DrawnDot>& getDots() const { return dots_; }

private:
    float lineWidth_ = DEFAULT_LINE_WIDTH;
    std::vector<DrawnPolygon> polygons_;
    std::vector<DrawnSegment> segments_;
    std::vector<DrawnDot> dots_;
};

} // namespace eng
