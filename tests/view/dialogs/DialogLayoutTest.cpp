// Both dialogs lay out every control inside the window without overlaps. With
// ORVIA_DIALOG_SCREENSHOTS naming a folder, each dialog is also saved there as a PNG to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <vector>

#include "view/dialogs/CExportDialog.h"
#include "view/dialogs/CRenderQualityDialog.h"

namespace {

// The controls named after their id, and the OK and Cancel buttons.
std::vector<QWidget*> NamedControls(const QWidget& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        bool isId = false;
        child->objectName().toInt(&isId);
        if (isId || child->objectName() == "IDOK" || child->objectName() == "IDCANCEL")
            controls.push_back(child);
    }
    return controls;
}

QRect InDialog(const QWidget& dialog, const QWidget* control) {
    return QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size());
}

void ExpectLaidOut(QWidget& dialog, size_t expectedControls, const char* screenshot) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const std::vector<QWidget*> controls = NamedControls(dialog);
    EXPECT_EQ(controls.size(), expectedControls);
    for (const QWidget* control : controls) {
        const QRect rect = InDialog(dialog, control);
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
        EXPECT_TRUE(dialog.rect().contains(rect)) << control->objectName().toStdString();
        EXPECT_GT(rect.width(), 8) << control->objectName().toStdString();
        for (const QWidget* other : controls) {
            if (other != control) {
                EXPECT_FALSE(rect.intersects(InDialog(dialog, other)))
                    << control->objectName().toStdString() << " overlaps " << other->objectName().toStdString();
            }
        }
    }
    const QByteArray folder = qgetenv("ORVIA_DIALOG_SCREENSHOTS");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(dialog.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(screenshot), "PNG"));
    }
}

}  // namespace

TEST(DialogLayout, TheExportDialogShowsEveryControl) {
    CExportOptions options(EPictureFormat::kGif, 1.6f, false, 640, 400);
    options.Open(nullptr);
    CExportDialog dialog(options);
    // 6 depths, 2 sizes, the aspect option, 2 palettes, 2 GIF options, OK, Cancel.
    ExpectLaidOut(dialog, 15, "export-dialog.png");
}

TEST(DialogLayout, TheRenderQualityDialogShowsEveryControl) {
    CRenderQualityOptions options(96, 4);
    CRenderQualityDialog dialog(options);
    // The list, "On", two "Set as default", the hint, OK, Cancel.
    ExpectLaidOut(dialog, 7, "render-quality-dialog.png");
}
