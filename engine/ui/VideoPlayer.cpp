/*
 * Moves a playback state between its values on request; no clock advances it, so a movie ends only
 * through stop(). play() accepts any state and so restarts an ended movie.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/base/Log.h"

namespace eng::ui {

VideoPlayer* VideoPlayer::create()
{
    return createObject<VideoPlayer>();
}

void VideoPlayer::play()
{
    if (fileName_.empty()) {
        log("VideoPlayer::play: no file name set");
        return;
    }
    state_ = State::PLAYING;
}

void VideoPlayer::pause()
{
    if (state_ == State::PLAYING)
        state_ = State::PAUSED;
}

void VideoPlayer::resume()
{
    if (state_ == State::PAUSED)
        state_ = State::PLAYING;
}

void VideoPlayer::stop()
{
    if (state_ != State::NOT_STARTED)
        state_ = State::ENDED;
}

} // namespace eng::ui
