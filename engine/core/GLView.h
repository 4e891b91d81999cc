#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace eng {

// Bit depths the application asks of the graphics context; kept, nothing is drawn.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

// The window the director draws into. Headless: it only keeps what it was created and set up with.
class GLView : public Ref {
public:
    // frameZoom scales the window on a desktop; kept only.
    static GLView* createWithRect(const std::string& title, const Rect& rect, float frameZoom = 1.0f);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static const GLContextAttrs& getGLContextAttrs();

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designResolution_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    const std::string& getTitle() const { return title_; }
    const Rect& getFrameRect() const { return frameRect_; }
    float getFrameZoom() const { return frameZoom_; }

private:
    GLView() = default;

    std::string title_;
    Rect frameRect_;
    float frameZoom_ = 1.0f;
    Size designResolution_;
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
};

} // namespace eng
