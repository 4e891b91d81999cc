#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace eng {

// One finger on the screen, from the moment it goes down until it lifts or is cancelled. Locations are
// world coordinates in design points (y up). The event dispatcher creates and moves it; listeners read it.
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& startLocation);

    // Moves the finger: the current location becomes the previous one.
    void setLocation(const Vec2& location);

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previousLocation_; }
    const Vec2& getStartLocation() const { return startLocation_; }
    // Location minus the previous location.
    Vec2 getDelta() const { return location_ - previousLocation_; }

private:
    Touch(int id, const Vec2& startLocation);

    int id_;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

} // namespace eng
