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
    playing_ = true;
}

} // namespace eng::ui
