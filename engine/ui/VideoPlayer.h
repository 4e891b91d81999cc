#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace eng::ui {

// A movie view. Nothing plays here: it records the file, the aspect setting and how far it was asked
// to play, so that tests and the host can show it. Touch is off by default.
class VideoPlayer : public Widget {
public:
    // NOT_STARTED until the first play; a stop ends the movie.
    enum class State { NOT_STARTED, PLAYING, PAUSED, ENDED };

    VideoPlayer() = default;
    static VideoPlayer* create();

    // Any name; the file need not exist.
    void setFileName(const std::string& fileName) { fileName_ = fileName; }
    const std::string& getFileName() const { return fileName_; }
    void setKeepAspectRatioEnabled(bool enabled) { keepAspectRatio_ = enabled; }
    bool isKeepAspectRatioEnabled() const { return keepAspectRatio_; }

    // Plays from the start until paused or stopped; without a file it logs and stays as it was.
    void play();
    // Pauses a movie that plays; resume() goes on with a paused one. Each does nothing otherwise.
    void pause();
    void resume();
    // Ends a movie that was started.
    void stop();
    State getState() const { return state_; }
    bool isPlaying() const { return state_ == State::PLAYING; }

private:
    std::string fileName_;
    bool keepAspectRatio_ = false;
    State state_ = State::NOT_STARTED;
};

} // namespace eng::ui
