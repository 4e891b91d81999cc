#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {

// An emitter named by its particle file. Nothing is simulated: it keeps whether it emits and how often
// it was restarted. It emits for ever unless given a duration. A system with a duration stops when that
// has run out and, with auto-remove on, removes itself from its parent in that update; stopSystem()
// only stops it, so an endless system never removes itself.
class ParticleSystem : public Node {
public:
    static constexpr float DURATION_INFINITY = -1.0f;

    ParticleSystem() = default;
    // Without a file, for layouts that set one later or have none.
    static ParticleSystem* create();
    static ParticleSystem* create(const std::string& fileName);
    bool initWithFile(const std::string& fileName);

    // Starts emitting from the beginning: active again, the duration counted anew, the restart count
    // up by one.
    void resetSystem();
    // Stops emitting; the system stays where it is, auto-remove or not.
    void stopSystem();
    bool isActive() const { return active_; }
    unsigned getRestartCount() const { return restartCount_; }

    // seconds of emission after a start or restart; DURATION_INFINITY (or any negative) emits for ever
    void setDuration(float seconds) { durationSeconds_ = seconds; }
    float getDuration() const { return durationSeconds_; }
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setFileName(const std::string& fileName) { fileName_ = fileName; }
    const std::string& getFileName() const { return fileName_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    std::string fileName_;
    bool active_ = true;
    unsigned restartCount_ = 0;
    float durationSeconds_ = DURATION_INFINITY;
    double elapsedSeconds_ = 0.0;  // double: 60 float frames of 1/60 must reach 1 s
    bool autoRemoveOnFinish_ = false;
};

} // namespace eng
