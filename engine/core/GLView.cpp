/*
 * Stores the window's settings for each view, and the context attributes once for the whole
 * process, so those can be set before a view exists.
 */
#include "engine/core/GLView.h"

namespace eng {
namespace {

GLContextAttrs& contextAttrs()
{
    static GLContextAttrs attrs;
    return attrs;
}

} // namespace

GLView* GLView::createWithRect(const std::string& title, const Rect& rect, float frameZoom)
{
    auto* view = new GLView();
    view->title_ = title;
    view->frameRect_ = rect;
    view->frameZoom_ = frameZoom;
    // Stands until setDesignResolutionSize() replaces it. The view is autoreleased, so a caller
    // must have it retained, as Director::setOpenGLView() does.
    view->designResolution_ = rect.size;
    view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs)
{
    contextAttrs() = attrs;
}

const GLContextAttrs& GLView::getGLContextAttrs()
{
    return contextAttrs();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    designResolution_ = Size{width, height};
    policy_ = policy;
}

} // namespace eng
