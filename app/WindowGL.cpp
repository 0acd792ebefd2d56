/*
 * Lets go of Qt's current OpenGL context, or does nothing without one.
 */
#include "app/WindowGL.h"

#include <QOpenGLContext>

namespace WindowGL {

void ReleaseCurrentContext() {
    if (QOpenGLContext* context = QOpenGLContext::currentContext())
        context->doneCurrent();
}

}  // namespace WindowGL
