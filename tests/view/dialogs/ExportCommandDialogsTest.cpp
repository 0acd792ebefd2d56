// The Export command's windows on Qt: the save dialog's file types, the suffix that follows
// the type clicked, the options dialog and the message boxes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "tests/view/dialogs/DialogTestSupport.h"
#include "view/dialogs/CExportCommandDialogs.h"
#include "view/dialogs/CExportDialog.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneRenderer.h"
#include "picture/PictureReader.h"
#include "settings/CSettingsKey.h"
#include "settings/SettingsNames.h"
#include "tests/scene/TestShapes.h"
#include "viewlogic/CExportCommand.h"
#include "viewlogic/CExportSceneTarget.h"
#include "viewlogic/ExportFileTypes.h"

namespace {

// The filter string comes from ExportFileTypes, the same source the tests use to translate a list
// position into a format.
IExportCommandUi::CFileRequest Request(EPictureFormat format, const std::string& folder, const std::string& name) {
    IExportCommandUi::CFileRequest request;
    request.filter = ExportFileTypes::FilterString();
    request.format = format;
    request.titleId = 78;
    request.folder = folder;
    request.fileName = name;
    return request;
}

// The file dialog's widgets (Qt's own dialog, as on a desktop without a native one).
struct CFileDialogUnderTest {
    // Qt's own dialog has to be chosen before the widgets are looked up, because a native dialog
    // has no child widgets to find. The two object names are those Qt gives its combo box and name
    // field.
    explicit CFileDialogUnderTest(const IExportCommandUi::CFileRequest& request)
        : dialog(CExportCommandDialogs::MakeFileDialog(request, nullptr)) {
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->show();
        types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }
    // The user picks a type in the list (from the keyboard: each step is a choice).
    void ChooseType(int filterIndex) {
        // The index counts from 1: Home lands on the first entry and filterIndex - 1 presses of
        // Down do the rest, so index 3 takes two presses.
        QTest::keyClick(types, Qt::Key_Home);
        for (int i = 1; i < filterIndex; ++i)
            QTest::keyClick(types, Qt::Key_Down);
    }

    std::unique_ptr<QFileDialog> dialog;
    // Both pointers belong to the dialog and are null when the lookup fails, so tests assert them
    // before use.
    QComboBox* types = nullptr;
    QLineEdit* name = nullptr;
};

}  // namespace

TEST(ExportFileDialog, OffersTheEightTypesAndStartsOnTheStoredOne) {
    QTemporaryDir folder;
    CFileDialogUnderTest file(Request(EPictureFormat::kPcx, folder.path().toStdString(), "title"));
    EXPECT_EQ(file.dialog->windowTitle(), "Export File");
    EXPECT_EQ(file.dialog->acceptMode(), QFileDialog::AcceptSave);
    // The question before overwriting an existing file is left switched on.
    EXPECT_FALSE(file.dialog->testOption(QFileDialog::DontConfirmOverwrite));
    const QStringList filters = file.dialog->nameFilters();
    ASSERT_EQ(filters.size(), 8);
    EXPECT_EQ(filters[0], "BMP - OS/2 or Windows Bitmap (*.bmp)");
    EXPECT_EQ(filters[6], "WMF - Windows Metafile (*.wmf)");
    EXPECT_EQ(filters[7], "PNG - Portable Network Graphics (*.png)");
    EXPECT_EQ(file.dialog->selectedNameFilter(), "PCX - ZSoft Paintbrush (*.pcx)");
    EXPECT_EQ(file.dialog->defaultSuffix(), "pcx");
    // A temporary folder may be reached through a symbolic link, so both sides are resolved before
    // they are compared.
    EXPECT_EQ(QDir(file.dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    ASSERT_NE(file.name, nullptr);
    EXPECT_EQ(file.name->text(), "title");
}

TEST(ExportFileDialog, ANameTypedWithoutExtensionGetsTheTypeClicked) {
    QTemporaryDir folder;
    CFileDialogUnderTest file(Request(EPictureFormat::kBmp, folder.path().toStdString(), ""));
    ASSERT_NE(file.types, nullptr);
    // The order matters at its end: the last index, 2, is GIF, and the name typed below is
    // expected to become ship.gif.
    for (int index : {3, 6, 2}) {
        file.ChooseType(index);
        EXPECT_EQ(file.dialog->defaultSuffix().toStdString(),
                  PictureFormats::Extension(*ExportFileTypes::FormatOfIndex(index)));
    }
    file.name->setText(QStringLiteral("ship"));
    // accept is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(file.dialog.get(), "accept");  // the Save button
    const IExportCommandUi::CFileChoice choice = CExportCommandDialogs::ChoiceOf(*file.dialog);
    EXPECT_EQ(choice.format, EPictureFormat::kGif);
    EXPECT_EQ(QFileInfo(QString::fromStdString(choice.path)).fileName(), "ship.gif");
}

TEST(ExportFileDialog, ANameTypedWithATypesExtensionIsThatType) {
    QTemporaryDir folder;
    CFileDialogUnderTest file(Request(EPictureFormat::kBmp, folder.path().toStdString(), ""));
    ASSERT_NE(file.name, nullptr);
    file.name->setText(QStringLiteral("ship.png"));  // with BMP still chosen
    QMetaObject::invokeMethod(file.dialog.get(), "accept");
    const IExportCommandUi::CFileChoice choice = CExportCommandDialogs::ChoiceOf(*file.dialog);
    // The extension typed wins over the type selected in the list, and the name doesn't get a
    // second suffix.
    EXPECT_EQ(choice.format, EPictureFormat::kPng);
    EXPECT_EQ(QFileInfo(QString::fromStdString(choice.path)).fileName(), "ship.png");
}

TEST(ExportCommandDialogs, TheMessagesCarryTheCaptionAndTheirIcon) {
    QWidget view;
    CExportCommandDialogs ui(&view);
    const std::string reason = "it is a folder";
    for (const auto& [id, warning] : {std::pair{190, true}, std::pair{191, false}}) {
        const std::string detail = warning ? reason : std::string();
        QString seen;
        // Question is neither of the expected icons, so an answer that never ran can't pass for a
        // right one.
        QMessageBox::Icon icon = QMessageBox::Question;
        QWidget* owner = nullptr;
        // The lambda writes to locals by reference and they are checked straight after
        // ShowMessage, which relies on that call returning after the box is closed.
        AnswerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            // The three texts are joined with bars so one comparison covers them; a message
            // without detail ends in a bare bar.
            seen = box->windowTitle() + "|" + box->text() + "|" + box->informativeText();
            icon = box->icon();
            owner = box->parentWidget();
            box->accept();
        });
        ui.ShowMessage(id, warning, detail);
        EXPECT_EQ(seen, id == 190 ? "Orvia|Cannot Export File|it is a folder" : "Orvia|File Exported Correctly|");
        EXPECT_EQ(icon, warning ? QMessageBox::Warning : QMessageBox::NoIcon);
        EXPECT_EQ(owner, &view);
    }
}

TEST(ExportCommandDialogs, TheOptionsDialogEndsWithTheButtonPressed) {
    CExportCommandDialogs ui(nullptr);
    for (const char* button : {"IDOK", "IDCANCEL"}) {
        CExportOptions options(EPictureFormat::kTif, 1.0f, false, 64, 64);
        options.Open(nullptr);
        // The button name is captured by value because the timer runs the lambda later, from
        // inside AskOptions.
        AnswerNextModal([button](QWidget* modal) {
            ASSERT_NE(qobject_cast<CExportDialog*>(modal), nullptr);
            QTest::mouseClick(modal->findChild<QPushButton*>(QString::fromUtf8(button)), Qt::LeftButton);
        });
        EXPECT_EQ(ui.AskOptions(options), std::string(button) == "IDOK") << button;
    }
}

// The whole command through the real windows: PNG picked in the save dialog's list, 32 bits
// in the options dialog, and the transparent backdrop gives the file a real alpha channel.
TEST(ExportCommandDialogs, PngPickedInTheListIsExportedWithAlpha) {
    QTemporaryDir folder;
    // The renderer is declared before the scene, so it outlives it, as in the test document.
    C3DSceneRenderer renderer;
    C3DScene scene{[](int) { return 1; }};
    renderer.BuildGraph(scene);
    scene.SetViewportSize(80, 60);
    scene.AddObject(std::make_unique<CTestBoxObject>());
    // The settings live in a file in the temporary folder, so the run neither reads nor changes
    // the user's own.
    CSettingsKey settings = CSettingsKey::OnFile(ESettingsScope::kUser, (folder.path() + "/user.conf").toStdString());
    CExportCommandDialogs ui(nullptr);
    CExportSceneTarget target(scene);
    CExportCommand command(settings, ui, target);
    const CExportScene described = CExportSceneTarget::Describe(scene, 80, 60, "");

    const QString name = folder.path() + "/picture";
    // The three answers are armed together before Run, which opens the windows one after another.
    // Each timer waits for its own window class, so none of them can take a window meant for
    // another.
    AnswerNextModalOf<QFileDialog>([name](QFileDialog* dialog) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // A failed assertion leaves just this lambda; the dialog would then stay open and Run
        // would keep waiting for it.
        ASSERT_NE(types, nullptr);
        QTest::keyClick(types, Qt::Key_End);  // PNG is last
        // The suffix has to follow the list before the dialog is accepted, since it is what makes
        // "picture" into picture.png.
        EXPECT_EQ(dialog->defaultSuffix(), "png");
        dialog->selectFile(name);                     // typed without an extension
        QMetaObject::invokeMethod(dialog, "accept");  // the Save button
    });
    // The options dialog is next: 32 bits, Transparent Background left checked, OK.
    AnswerNextModalOf<CExportDialog>([](CExportDialog* options) {
        auto* bits32 = ControlById<QRadioButton>(*options, CExportDialog::kDepthIds[int(EColourDepth::k32Bit)]);
        ASSERT_TRUE(bits32 && bits32->isEnabled());
        QTest::mouseClick(bits32, Qt::LeftButton);
        EXPECT_TRUE(ControlById<QCheckBox>(*options, CExportDialog::kTransparentId)->isChecked());
        QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("IDOK")), Qt::LeftButton);
    });
    // Then the message that the file was written.
    AnswerNextModalOf<QMessageBox>([](QMessageBox* message) { message->accept(); });
    // Run returns after the last window is answered, so the file and the stored format can be read
    // directly below.
    ASSERT_EQ(command.Run(described), CExportCommand::EResult::kExported);
    EXPECT_EQ(QFileInfo(QString::fromStdString(command.GetPath())).fileName(), "picture.png");
    CPictureInfo info;
    ASSERT_TRUE(PictureReader::ReadInfo(command.GetPath(), info));
    EXPECT_EQ(info.format, EPictureFormat::kPng);
    // 32 bits and the alpha flag are checked separately, because the depth alone doesn't show that
    // the file carries transparency.
    EXPECT_EQ(info.bitsPerPixel, 32);
    EXPECT_TRUE(info.alpha);
    int32_t stored = 0;
    ASSERT_TRUE(settings.ReadNumber(kSectionImportExport, kValueLastExportFormat, stored));
    // PNG is the eighth and last entry of the file type list, and 8 is the number the command
    // leaves in the settings.
    EXPECT_EQ(stored, 8);
}
