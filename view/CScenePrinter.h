#pragma once
// Draws the scene on a printed or previewed page: rendered once at a size that suits the
// page (40 pixels per inch for a preview, the page's own resolution within a memory budget
// for a print), kept while the printing or the preview lasts, and painted centred and
// scaled to the page in 10 x 10 tiles so that no single transfer to the printer is huge.

#include <QImage>
#include <QRect>
#include <functional>

#include "picture/CPicture.h"
#include "viewlogic/PrintLayout.h"

class QPainter;

class CScenePrinter {
public:
    // Renders the scene into the picture at width x height with `passes` passes.
    using Renderer = std::function<bool(CPicture& picture, int width, int height, int passes)>;

    explicit CScenePrinter(Renderer renderer) : m_render(std::move(renderer)) {}

    struct CPage {
        QRect drawing;  // the page's drawing rectangle, device pixels
        int dpiX = 0;
        int dpiY = 0;
    };

    // Paints the scene (drawn `viewportWidth` pixels wide, width / height = `aspectRatio`) on
    // the page, rendering it first unless a picture is kept. `passes` is the render's
    // anti-aliasing. False when there is nothing to paint (the render failed).
    bool DrawToDC(QPainter& painter, const CPage& page, int viewportWidth, float aspectRatio, bool preview,
                  int passes);

    // Forgets the kept picture (before each printed page and when printing ends).
    void ReleasePrintPicture() { m_picture.Clear(); }
    bool HasPrintPicture() const { return !m_picture.IsEmpty(); }
    const CPicture& GetPrintPicture() const { return m_picture; }
    const CPrintSizes& GetLastSizes() const { return m_sizes; }

    // The pixel budget of a print on this machine.
    static int64_t MachinePixelBudget();
    // The kept picture as an image to paint (shares nothing with it).
    static QImage ToImage(const CPicture& picture);

private:
    Renderer m_render;
    CPicture m_picture;
    CPrintSizes m_sizes;
};
