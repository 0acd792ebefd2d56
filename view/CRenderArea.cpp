// glWindowPos (OpenGL 1.4) is declared only with the prototypes switched on.
#define GL_GLEXT_PROTOTYPES 1
#include "view/CRenderArea.h"

#include <Inventor/Qt/SoQt.h>
#include <Inventor/Qt/SoQtRenderArea.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/system/gl.h>

#include <QEvent>
#include <QGLWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "scene/C3DTexture.h"
#include "scene/CPicture.h"

namespace {

// The toolkit is started once per process with a window of its own, which lives as long as
// the process: the toolkit keeps it as its top-level window.
void StartToolkit() {
    static QWidget* toolkitWindow = nullptr;
    if (toolkitWindow)
        return;
    toolkitWindow = new QWidget;
    toolkitWindow->setObjectName(QStringLiteral("RenderToolkitWindow"));
    SoQt::init(toolkitWindow);
}

}  // namespace

// The toolkit's render area with three additions: a finished picture can stand in for the
// scene; a render right after a size change is done twice (Mesa's X drawables take a new
// size only on the frame after the one that finds it changed, so a single render after a
// resize would leave the new part of the window empty); and the window's GL context is
// released after every use. A thread has one current context across GLX and EGL, so while
// the window's stayed current every offscreen render (export, printing, previews) would
// fail to make its own context current.
class CRenderArea::CArea : public SoQtRenderArea {
public:
    explicit CArea(QWidget* parent) : SoQtRenderArea(parent, "RenderArea", TRUE, TRUE, TRUE) {}

    void RenderNow() {
        const SbVec2s size = getGLSize();
        if (size != m_lastSize) {
            m_lastSize = size;
            render();
        }
        render();
        ReleaseContext();
    }

    void ReleaseContext() const {
        if (auto* gl = qobject_cast<QGLWidget*>(getGLWidget()))
            if (QGLContext::currentContext() == gl->context())
                gl->doneCurrent();
    }

    void SetPicture(const CPicture& picture) {
        m_picture = picture;
        m_picture.SetRowOrder(RowOrder::kBottomUp);
        m_picture.SetPixelOrder(PixelOrder::kRGB);
    }
    void ClearPicture() { m_picture.Clear(); }
    bool HasPicture() const { return !m_picture.IsEmpty(); }

protected:
    void actualRedraw() override {
        if (m_picture.IsEmpty() || (m_picture.bitsPerPixel != 24 && m_picture.bitsPerPixel != 32))
            SoQtRenderArea::actualRedraw();
        else
            DrawPicture();
    }

private:
    void DrawPicture() const {
        const SbColor& clear = getBackgroundColor();
        const SbVec2s size = getGLSize();
        // Coin keeps its own record of the GL state; everything changed here is put back.
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glViewport(0, 0, size[0], size[1]);
        glClearColor(clear[0], clear[1], clear[2], 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
        glPixelZoom(1.0f, 1.0f);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glWindowPos2i(0, 0);
        glDrawPixels(m_picture.width, m_picture.height, m_picture.bitsPerPixel == 32 ? GL_RGBA : GL_RGB,
                     GL_UNSIGNED_BYTE, m_picture.pixels.data());
        glPopAttrib();
    }

    SbVec2s m_lastSize{0, 0};
    CPicture m_picture;
};

CRenderArea::CRenderArea(QWidget* parent) {
    StartToolkit();
    m_area = std::make_unique<CArea>(parent);
    m_area->setAutoRedraw(FALSE);
    m_area->setAntialiasing(FALSE, 1);
    m_area->setClearBeforeRender(TRUE, TRUE);
    // The area's own action goes when another is set; this one takes its place again.
    m_ownAction = std::make_unique<SoGLRenderAction>(m_area->getViewportRegion());
    m_area->setGLRenderAction(m_ownAction.get());
    m_area->setEventCallback(&CRenderArea::EventCallback, this);
    if (QWidget* gl = m_area->getGLWidget()) {
        gl->setMouseTracking(true);
        gl->setFocusPolicy(Qt::StrongFocus);
    }
}

CRenderArea::~CRenderArea() {
    m_area->setEventCallback(nullptr, nullptr);
    m_area->setSceneGraph(nullptr);
}

void CRenderArea::SetSceneGraph(SoNode* root) {
    m_area->setSceneGraph(root);
}

void CRenderArea::SetGLRenderAction(SoGLRenderAction* action) {
    SoGLRenderAction* use = action ? action : m_ownAction.get();
    use->setViewportRegion(m_area->getViewportRegion());
    m_area->setGLRenderAction(use);
}

void CRenderArea::SetClearColour(const SbColor& colour) {
    m_area->setBackgroundColor(colour);
}

SbColor CRenderArea::GetClearColour() const {
    return m_area->getBackgroundColor();
}

void CRenderArea::Redraw() {
    m_area->ClearPicture();
    m_area->RenderNow();
}

SbViewportRegion CRenderArea::GetViewportRegion() const {
    return m_area->getViewportRegion();
}

int CRenderArea::GetMaxTextureSize() const {
    auto* gl = qobject_cast<QGLWidget*>(m_area->getGLWidget());
    if (!gl || !gl->isValid())
        return kMaxTextureSizeCap;  // every GL that draws at all takes textures this large
    gl->makeCurrent();
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    m_area->ReleaseContext();
    return size > 0 ? int(size) : kMaxTextureSizeCap;
}

QWidget* CRenderArea::GetWidget() const {
    return m_area->getGLWidget();
}

void CRenderArea::SetCursor(const QCursor& cursor) {
    if (QWidget* gl = m_area->getGLWidget())
        gl->setCursor(cursor);
}

void CRenderArea::ShowPicture(const CPicture& picture) {
    m_area->SetPicture(picture);
    m_area->RenderNow();
}

bool CRenderArea::IsShowingPicture() const {
    return m_area->HasPicture();
}

int CRenderArea::EventCallback(void* closure, QEvent* event) {
    auto* self = static_cast<CRenderArea*>(closure);
    // The toolkit leaves the window empty on exposure while automatic redraw is off; the
    // area paints what it shows (the scene, or the picture standing in for it) itself.
    if (event->type() == QEvent::Paint) {
        self->m_area->RenderNow();
        return TRUE;
    }
    // The window's own handling of these makes its context current and leaves it so.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        QPointer<QWidget> widget = self->m_area->getGLWidget();
        CArea* area = self->m_area.get();
        QTimer::singleShot(0, widget, [widget, area] {
            if (widget)
                area->ReleaseContext();
        });
    }
    return self->m_filter && self->m_filter(event) ? TRUE : FALSE;
}
