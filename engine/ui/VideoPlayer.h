#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace eng::ui {

// A movie view. Nothing plays here: it records the file, the aspect setting and whether it was asked
// to play, so that tests and the host can show it. Touch is off by default.
class VideoPlayer : public Widget {
public:
    VideoPlayer() = default;
    static VideoPlayer* create();

    // Any name; the file need not exist.
    void setFileName(const std::string& fileName) { fileName_ = fileName; }
    const std::string& getFileName() const { return fileName_; }
    void setKeepAspectRatioEnabled(bool enabled) { keepAspectRatio_ = enabled; }
    bool isKeepAspectRatioEnabled() const { return keepAspectRatio_; }

    // Plays until stopped; without a file it logs and stays stopped.
    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

private:
    std::string fileName_;
    bool keepAspectRatio_ = false;
    bool playing_ = false;
};

} // namespace eng::ui
