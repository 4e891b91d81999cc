#include "engine/scene/DrawNode.h"

#include "engine/base/Log.h"

namespace eng {

DrawNode* DrawNode::create(float defaultLineWidth)
{
    auto* node = new DrawNode();
    return autoreleaseIfInitialised(node, node->initWithLineWidth(defaultLineWidth));
}

bool DrawNode::init()
{
    return initWithLineWidth(DEFAULT_LINE_WIDTH);
}

bool DrawNode::initWithLineWidth(float lineWidth)
{
    if (!Node::init())
        return false;
    lineWidth_ = lineWidth;
    return true;
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor)
{
    if (vertices == nullptr || count < 3) {
        log("DrawNode::drawPolygon: %d vertices on %s; a polygon needs 3", vertices == nullptr ? 0 : count,
            quote(getName()).c_str());
        return;
    }
    polygons_.push_back({std::vector<Vec2>(vertices, vertices + count), fillColor, borderWidth, borderColor});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color)
{
    segments_.push_back({from, to, radius, color});
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color)
{
    dots_.push_back({position, radius, color});
}

void DrawNode::clear()
{
    polygons_.clear();
    segments_.clear();
    dots_.clear();
}

} // namespace eng
