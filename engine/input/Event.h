#pragma once

namespace eng {

class Node;

// What a touch callback gets besides the touch: the node whose listener is being called. The event
// dispatcher owns it for the length of one call.
class Event {
public:
    explicit Event(Node* currentTarget) : currentTarget_(currentTarget) {}

    Node* getCurrentTarget() const { return currentTarget_; }

private:
    Node* currentTarget_;
};

} // namespace eng
