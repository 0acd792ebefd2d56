// glWindowPos (OpenGL 1.4) is declared only with the prototypes switched on.
#define GL_GLEXT_PROTOTYPES 1
#include "view/CRenderArea.h"

#include <Inventor/Qt/SoQt.h>
#include <Inventor/Qt/SoQtRenderArea.h>
#include <Inventor/actions/SoGLRenderAction.h>
#include <Inventor/system/gl.h>

#include <QEvent>
#include <QGLWidget>
#include <QOpenGLContext>
#include <QTimer>
#include <QWindow>
#include <QWidget>
#include <algorithm>

#include "scene/C3DTexture.h"
#include "picture/CPicture.h"
#include "scene/OffscreenGL.h"

namespace {

// Qt's own release keeps its record of the current context right, so the window makes its
// context current again before it next draws.
void ReleaseWindowContext() {
    if (QOpenGLContext* context = QOpenGLContext::currentContext())
        context->doneCurrent();
}

// The toolkit is started once per process with a window of its own, which lives as long as
// the process: the toolkit keeps it as its top-level window. From then on windows may hold
// a GL context, which offscreen renders have released for them.
void StartToolkit() {
    static QWidget* toolkitWindow = nullptr;
    if (toolkitWindow)
        return;
    toolkitWindow = new QWidget;
    toolkitWindow->setObjectName(QStringLiteral("RenderToolkitWindow"));
    SoQt::init(toolkitWindow);
    OffscreenGL::SetWindowContextRelease(&ReleaseWindowContext);
}

}  // namespace

// The toolkit's render area with two additions: a finished picture can stand in for the
// scene; and the first render after the window was resized or shown is done twice (Mesa's X
// drawables take a new size only on the frame after the one that finds it changed, so a
// single render would leave the window drawn at its old size). The window's GL context stays
// current after a render; the offscreen provider releases it when it makes its own current.
class CRenderArea::CArea : public SoQtRenderArea {
public:
    explicit CArea(QWidget* parent) : SoQtRenderArea(parent, "RenderArea", TRUE, TRUE, TRUE) {}

    void RenderNow() {
        const SbVec2s size = getGLSize();
        if (m_unsettled || size != m_lastSize) {
            m_lastSize = size;
            m_unsettled = false;
            render();
        }
        render();
    }
    void MarkUnsettled() { m_unsettled = true; }

    void SetPicture(const CPicture& picture) {
        m_picture = picture;
        m_picture.SetRowOrder(ERowOrder::kBottomUp);
        m_picture.SetPixelOrder(EPixelOrder::kRGB);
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
    bool m_unsettled = true;
    CPicture m_picture;
};

// Watches the window-system window of the area: an exposure (the window mapped, uncovered
// or resized on the server) is when the server's copy of the window is ready to draw in.
// The paint events Qt sends on showing and resizing can come before that, and what they
// draw is lost; the area draws once more after each exposure.
class CRenderArea::CExposeWatcher : public QObject {
public:
    explicit CExposeWatcher(CArea& area) : m_area(area) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            m_area.MarkUnsettled();
            if (!m_pending) {
                m_pending = true;
                QTimer::singleShot(0, this, [this] {
                    m_pending = false;
                    m_area.RenderNow();
                });
            }
        }
        return false;
    }

private:
    CArea& m_area;
    bool m_pending = false;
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
        gl->winId();
        m_exposeWatcher = std::make_unique<CExposeWatcher>(*m_area);
        if (QWindow* window = gl->windowHandle())
            window->installEventFilter(m_exposeWatcher.get());
    }
}

CRenderArea::~CRenderArea() {
    m_exposeWatcher.reset();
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
    // The next draw is the first at a new size.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        self->m_area->MarkUnsettled();
    return self->m_filter && self->m_filter(event) ? TRUE : FALSE;
}
