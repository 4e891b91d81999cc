#pragma once

#include <cstdint>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

namespace eng {

class Action;
class PhysicsBody;

// The scene-graph node: transform, appearance, children and the node's actions and per-frame update.
// A parent retains its children; removal with cleanup stops the actions and the update of the node and
// of everything below it.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    Node();
    static Node* create();
    virtual bool init();
    ~Node() override;

    // children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();  // with cleanup
    void removeFromParentAndCleanup(bool cleanup);
    // Removes the first child with the tag; does nothing when there is none.
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren();
    // Direct children only, first match in drawing order; null on a miss.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    template <class T>
    T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }
    template <class T>
    T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    // In drawing order: local z ascending, then order of arrival.
    const Vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // drawing order
    // A new value puts the node after its siblings already at that value; the value it has changes
    // nothing.
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    // The first key of touch dispatch; belongs to this node only, not to its children.
    void setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }
    float getGlobalZOrder() const { return globalZOrder_; }
    unsigned long getOrderOfArrival() const { return orderOfArrival_; }

    // transform
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Fractions of the content size; (0,0) is the lower left corner.
    virtual void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the lower left corner whatever the anchor (layers and scenes).
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setContentSize(const Size& size) { contentSize_ = size; }
    virtual const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale) { scale_ = scale; }
    float getScale() const { return scale_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The content rectangle through the node's own transform, in the parent's coordinates.
    Rect getBoundingBox() const;

    // appearance
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    // Own opacity times the displayed opacity of a parent that cascades, over 255.
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Visible itself and through every ancestor.
    bool isVisibleInTree() const;

    // running state: a node runs while it is inside a scene that the director runs
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops the actions and the update of this node and of its descendants.
    virtual void cleanup();

    // actions: an action started on a node that is not running waits until the node enters
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    size_t getNumberOfRunningActions() const;

    // per-frame update
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    // seconds since the last frame
    virtual void update(float dt);

    // physics: the node retains its body; the world moves the node through it
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return physicsBody_; }


private:
    void sortChildrenIfNeeded() const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    mutable Vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    int localZOrder_ = 0;
    float globalZOrder_ = 0.0f;
    unsigned long orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float scale_ = 1.0f;
    float rotation_ = 0.0f;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_ = Color3B::WHITE;
    int tag_ = INVALID_TAG;
    std::string name_;

    bool running_ = false;
    PhysicsBody* physicsBody_ = nullptr;
};

} // namespace eng
