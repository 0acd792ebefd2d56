#include <QAccessible>
#include <QDrag>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QDragEnterEvent>
#include <QWindow>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <filesystem>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commands/CCmdUI.h"
#include "resources/strings/GalleryStringIds.h"
#include "resources/strings/StringTable.h"
#include "gallery/CGalleryStore.h"
#include "panels/CLibraryCT.h"
#include "panels/CGalleryList.h"
#include "panels/CLibraryTabWindow.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSpotLight.h"
#include "scene/SolidFactory.h"
#include "scene/ISpotlightHandle.h"
#include "tests/panels/PanelsTestSupport.h"
#include "tests/support/CTempDir.h"
#include "tests/view/dialogs/DialogTestSupport.h"
#include "view/tools/ToolCursors.h"
#include "view/tools/ToolIds.h"

namespace {

// The program's own gallery, shipped in the source tree's data folder.
const std::string kShippedGallery =
    (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" / "Gallery").string();

// Answers the panel's file questions from the disk alone and shows no dialogs, so a test never
// stops to wait for a user.
class CNoFiles : public IGalleryHost {
public:
    bool LocateFile(std::string& path, bool libraryItem, const std::string& folder, int) override {
        // A library item's path is taken relative to its folder: "a.bmp" in "/g" becomes
        // "/g/a.bmp". The caller's string is rewritten even when the file turns out not to exist;
        // other paths are tested as they came.
        if (libraryItem)
            path = folder + "/" + path;
        return std::filesystem::exists(path);
    }
    void ShowFileError(int, const std::string&) override {}
};

// A copy of the shipped gallery in `dir` with a light scheme of the user's own, a plain
// item named `name` among the Lights; the copy's root, or empty when it cannot be made.
std::string CopyGalleryWithUserLight(const CTempDir& dir, const std::string& name) {
    const std::string root = dir.File("Gallery");
    std::filesystem::copy(kShippedGallery, root, std::filesystem::copy_options::recursive);
    CGalleryEntry user;
    user.entryType = GalleryEntryType::kLightScheme;
    user.MakeThumbnail(std::string());
    return user.Save(root + "/Lights/" + name + ".oll") ? root : std::string();
}

// What the list's drag carries for a row.
std::unique_ptr<QMimeData> RowData(int row) {
    auto data = std::make_unique<QMimeData>();
    data->setData(CGalleryList::kMimeType, QByteArray::number(row));
    return data;
}

class LibraryPanelTest : public PanelsTest {
protected:
    void Show(CLibraryTabWindow& panel) {
        panel.resize(150, 420);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }
    // The view on the screen with its scene window laid out.
    void ShowView() {
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        QVERIFY(WaitUntil([&] { return !m_view->IsRelayoutPending() && m_view->GetSceneWindow().isVisible(); }));
    }
    QPushButton* Button(CLibraryTabWindow& panel, int id) {
        return panel.findChild<QPushButton*>(QString::number(id));
    }
    CNoFiles m_host;
};

TEST_F(LibraryPanelTest, EachCategoryButtonShowsItsShippedItemsWithThumbnails) {
    CLibraryTabWindow panel;
    panel.Open(kShippedGallery, false);
    Show(panel);
    const struct {
        int button;
        EGalleryKind kind;
        int atLeast;
    } cases[] = {
        {CLibraryTabWindow::kObjectsButton, EGalleryKind::kObjects, 11},
        {CLibraryTabWindow::kMaterialsButton, EGalleryKind::kMaterials, 20},
        {CLibraryTabWindow::kBackgroundsButton, EGalleryKind::kBackgrounds, 13},
        {CLibraryTabWindow::kLightsButton, EGalleryKind::kLights, 8},
        {CLibraryTabWindow::kModelsButton, EGalleryKind::kModels, 6},
    };
    std::vector<QImage> pictures;
    for (const auto& c : cases) {
        auto* button = panel.findChild<QToolButton*>(QString::number(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        // Each button shows a picture of its own, not its short text.
        const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << c.button;
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += picture.pixelColor(x, y).alpha() > 0;
        EXPECT_GT(drawn, picture.width() * picture.height() / 5) << c.button;
        for (const QImage& other : pictures)
            EXPECT_NE(picture, other) << c.button;
        pictures.push_back(picture);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(button->isChecked()) << c.button;
        EXPECT_EQ(panel.GetStore().GetKind(), c.kind) << c.button;
        EXPECT_GE(panel.GetStore().GetCount(), c.atLeast) << c.button;
        EXPECT_EQ(panel.GetStore().GetLeftOutCount(), 0) << c.button;
        EXPECT_EQ(panel.GetList().GetSelection(), 0) << c.button;
        // Shipped items belong to the library: nobody but its builder renames or deletes them.
        EXPECT_FALSE(Button(panel, CLibraryTabWindow::kRenameButton)->isEnabled()) << c.button;
        EXPECT_FALSE(Button(panel, CLibraryTabWindow::kDeleteButton)->isEnabled()) << c.button;
        // The first row's thumbnail is drawn: its centre is not the list's background.
        const QImage shot = panel.GetList().viewport()->grab().toImage();
        const QColor background = panel.GetList().palette().base().color();
        int differing = 0;
        for (int x = 30; x < 120; x += 3)
            differing += shot.pixelColor(x, 30) != background &&
                         shot.pixelColor(x, 30) != panel.GetList().palette().highlight().color();
        EXPECT_GT(differing, 5) << c.button;
        shot.save(QString("/tmp/orvia-library-%1.png").arg(c.button));
    }
    // Backgrounds start with " None"; choosing the category again adds no second one.
    panel.ChooseCategory(CLibraryTabWindow::kBackgroundsButton);
    EXPECT_EQ(panel.GetStore().GetEntry(0)->name, " None");
    const int count = panel.GetStore().GetCount();
    panel.ChooseCategory(CLibraryTabWindow::kBackgroundsButton);
    EXPECT_EQ(panel.GetStore().GetCount(), count);
    EXPECT_NE(panel.GetStore().GetEntry(1)->name, " None");
}

TEST_F(LibraryPanelTest, AddRenameAndDeleteFollowTheEnablingTable) {
    const CTempDir dir("orvia-library-panel");
    const std::string root = CopyGalleryWithUserLight(dir, "Mine");
    ASSERT_FALSE(root.empty());

    CLibraryTabWindow panel;
    panel.Open(root, false);
    panel.Attach(&m_document, m_view.get(), &m_host, {});
    Show(panel);
    QPushButton* add = Button(panel, CLibraryTabWindow::kAddButton);
    QPushButton* rename = Button(panel, CLibraryTabWindow::kRenameButton);
    EXPECT_FALSE(add->isEnabled());  // Objects: never
    panel.ChooseCategory(CLibraryTabWindow::kMaterialsButton);
    EXPECT_FALSE(add->isEnabled());  // no selected object
    panel.ChooseCategory(CLibraryTabWindow::kModelsButton);
    EXPECT_FALSE(add->isEnabled());  // only while the library is built
    panel.ChooseCategory(CLibraryTabWindow::kLightsButton);
    EXPECT_TRUE(add->isEnabled());
    const int mine = panel.GetStore().IndexOf([&] {
        for (const auto& e : panel.GetStore().GetEntries())
            if (e->name == "Mine")
                return e.get();
        return static_cast<CGalleryEntry*>(nullptr);
    }());
    ASSERT_GE(mine, 0);
    panel.GetList().SetSelection(mine);
    EXPECT_TRUE(rename->isEnabled());
    EXPECT_TRUE(Button(panel, CLibraryTabWindow::kDeleteButton)->isEnabled());
    panel.GetList().SetSelection(mine == 0 ? 1 : 0);
    EXPECT_FALSE(rename->isEnabled());
}

// After Rename and Delete the selected row is in view, also when the panel is only as high
// as it opens and shows fewer than four rows.
TEST_F(LibraryPanelTest, TheRowSelectedAfterAChangeIsInView) {
    const CTempDir dir("orvia-library-scroll");
    const std::string root = dir.File("Gallery");
    std::filesystem::copy(kShippedGallery, root, std::filesystem::copy_options::recursive);
    for (const char* name : {"Zeta1", "Zeta2", "Zeta3"}) {
        CGalleryEntry user;
        user.entryType = GalleryEntryType::kLightScheme;
        user.MakeThumbnail(std::string());
        ASSERT_TRUE(user.Save(root + "/Lights/" + name + ".oll"));
    }
    CLibraryTabWindow panel;
    panel.Open(root, false);
    panel.Attach(&m_document, m_view.get(), &m_host, {});
    panel.resize(150, 300);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.ChooseCategory(CLibraryTabWindow::kLightsButton);
    CGalleryList& list = panel.GetList();
    ASSERT_LT(list.viewport()->height(), 3 * CGalleryList::kRowHeight) << "a short list shows the fault";
    const auto rowOf = [&](const std::string& name) {
        for (int i = 0; i < panel.GetStore().GetCount(); ++i)
            if (panel.GetStore().GetEntry(i)->name == name)
                return i;
        return -1;
    };
    const auto selectedRowInView = [&] {
        const int top = list.GetSelection() * CGalleryList::kRowHeight - list.verticalScrollBar()->value();
        return top >= 0 && top + CGalleryList::kRowHeight <= list.viewport()->height();
    };
    const struct {
        const char* action;
        const char* row;
        std::function<void()> run;
    } cases[] = {
        {"rename", "Zeta1",
         [&] {
             AnswerNextModal([](QWidget* dialog) {
                 dialog->findChild<QLineEdit*>(QString::number(CLibraryTabWindow::kNameEdit))->setText("Zzz");
                 static_cast<QDialog*>(dialog)->accept();
             });
             panel.Rename();
         }},
        {"delete", "Zeta3",
         [&] {
             AnswerNextModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
             panel.Delete();
         }},
    };
    for (const auto& c : cases) {
        list.SetSelection(rowOf(c.row));
        list.ScrollToRow(0);
        const int count = panel.GetStore().GetCount();
        c.run();
        EXPECT_TRUE(c.action != std::string("delete") || panel.GetStore().GetCount() == count - 1) << c.action;
        ASSERT_GE(list.GetSelection(), 0) << c.action;
        EXPECT_TRUE(selectedRowInView())
            << c.action << ": row " << list.GetSelection() << " at " << list.verticalScrollBar()->value();
    }
    EXPECT_GE(rowOf("Zzz"), 0);
}

TEST_F(LibraryPanelTest, DroppingALightSchemeSetsTheLightsAndOnlyLightsDropInSpotlightMode) {
    CLibraryTabWindow panel;
    panel.Open(kShippedGallery, false);
    panel.Attach(&m_document, m_view.get(), &m_host, {});
    panel.ChooseCategory(CLibraryTabWindow::kLightsButton);
    const CGalleryEntry& scheme = *panel.GetStore().GetEntry(0);
    ASSERT_TRUE(panel.DropRow(0, 10, 10));
    const auto& lights = m_document.GetScene().GetLights();
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(lights[i]->GetColour(), scheme.spotColours[i]) << i;

    std::unique_ptr<ISpotlightHandle> handle = C3DScene::CreateSpotlightHandle();
    ASSERT_NE(handle, nullptr);
    m_document.GetScene().AttachSpotlightHandle(std::move(handle));
    m_document.GetScene().SetSpotlightMode(1);
    ASSERT_TRUE(m_document.GetScene().IsSpotlightMode());
    EXPECT_TRUE(m_view->CanDropAt(*RowData(0), 10, 10));
    panel.ChooseCategory(CLibraryTabWindow::kObjectsButton);
    EXPECT_FALSE(m_view->CanDropAt(*RowData(0), 10, 10));
    const size_t objects = m_document.GetScene().GetObjects().size();
    EXPECT_FALSE(panel.DropRow(1, 10, 10));
    EXPECT_EQ(m_document.GetScene().GetObjects().size(), objects);
    m_document.GetScene().SetSpotlightMode(0);
    EXPECT_TRUE(panel.DropRow(1, 10, 10));
    EXPECT_EQ(m_document.GetScene().GetObjects().size(), objects + 1);
}

TEST_F(LibraryPanelTest, ButtonsRunThroughTheCommandTargetAndShowItsEnabling) {
    CLibraryTabWindow panel;
    panel.Open(kShippedGallery, false);
    panel.Attach(&m_document, m_view.get(), &m_host, {});
    CLibraryCT target(&m_document, nullptr, &panel);
    std::vector<int> sent;
    panel.Attach(
        [&](int id) {
            sent.push_back(id);
            target.OnCommand(id);
        },
        [&](CCmdUI& ui) {
            ui.Enable();
            if (!target.OnUpdate(ui.GetId(), ui))
                ui.Enable(false);
        });
    Show(panel);
    QPushButton* add = Button(panel, CLibraryTabWindow::kAddButton);
    const struct {
        int button;
        EGalleryKind kind;
        bool add;
    } cases[] = {
        {CLibraryTabWindow::kLightsButton, EGalleryKind::kLights, true},
        {CLibraryTabWindow::kObjectsButton, EGalleryKind::kObjects, false},
        {CLibraryTabWindow::kBackgroundsButton, EGalleryKind::kBackgrounds, true},
        {CLibraryTabWindow::kMaterialsButton, EGalleryKind::kMaterials, false},  // nothing selected
        {CLibraryTabWindow::kModelsButton, EGalleryKind::kModels, false},        // not building
    };
    for (const auto& c : cases) {
        sent.clear();
        QTest::mouseClick(panel.findChild<QToolButton*>(QString::number(c.button)), Qt::LeftButton);
        EXPECT_EQ(sent, std::vector<int>{c.button});
        EXPECT_EQ(panel.GetStore().GetKind(), c.kind) << c.button;
        EXPECT_EQ(add->isEnabled(), c.add) << c.button;
        // The check marks come from the target's answer: exactly the chosen button is down.
        for (int id = CLibraryTabWindow::kLightsButton; id <= CLibraryTabWindow::kModelsButton; ++id) {
            CCmdUI ui(id);
            ASSERT_TRUE(target.OnUpdate(id, ui));
            EXPECT_EQ(ui.GetCheck().value_or(false), id == c.button) << c.button << " " << id;
            EXPECT_EQ(panel.findChild<QToolButton*>(QString::number(id))->isChecked(), id == c.button);
        }
        EXPECT_EQ(panel.GetTextOffset(), GalleryKinds::TextOffset(c.kind));
    }
    // A disabled Add sends nothing; Rename and Delete of a shipped item answer disabled.
    sent.clear();
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_TRUE(sent.empty());
    for (int id : {CLibraryTabWindow::kRenameButton, CLibraryTabWindow::kDeleteButton}) {
        CCmdUI ui(id);
        ui.Enable();
        ASSERT_TRUE(target.OnUpdate(id, ui));
        EXPECT_FALSE(ui.IsEnabled()) << id;
    }
    // Without a panel the target still answers, with everything off.
    CLibraryCT lonely(&m_document, nullptr);
    CCmdUI ui(CLibraryTabWindow::kLightsButton);
    ui.Enable();
    ASSERT_TRUE(lonely.OnUpdate(ui.GetId(), ui));
    EXPECT_FALSE(ui.IsEnabled());
}

TEST_F(LibraryPanelTest, DamagedItemsAreToldWhenTheirCategoryIsShown) {
    const CTempDir dir("orvia-library-damaged");
    const std::string root = dir.File("Gallery");
    std::filesystem::copy(kShippedGallery, root, std::filesystem::copy_options::recursive);
    // A file cut off inside its header and one holding nothing.
    std::ofstream(root + "/Lights/Short.oll", std::ios::binary) << std::string("\x01\x00\x00", 3);
    // Opening the stream is enough to create a file of zero bytes. Both streams are temporaries,
    // closed at the end of their statements, so the files are complete before the panel reads
    // them.
    std::ofstream(root + "/Lights/Empty.oll", std::ios::binary);
    CLibraryTabWindow panel;
    std::vector<std::string> told;
    // Set before Open, so a notice about the category shown first would be caught as well.
    panel.SetStatusNotice([&](const std::string& text) { told.push_back(text); });
    panel.Open(root, false);
    EXPECT_TRUE(told.empty());  // Objects are whole
    panel.ChooseCategory(CLibraryTabWindow::kLightsButton);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "2 damaged library items were left out.");
    EXPECT_EQ(panel.GetStatusText(), told[0]);
    for (const auto& entry : panel.GetStore().GetEntries())
        EXPECT_TRUE(entry->name != "Short" && entry->name != "Empty") << entry->name;
    // An undamaged category adds no notice and clears the status text the previous one left.
    panel.ChooseCategory(CLibraryTabWindow::kMaterialsButton);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(panel.GetStatusText(), "");
}

TEST_F(LibraryPanelTest, ADraggedItemCarriesItsRowAndTheProgramsDropCursor) {
    CLibraryTabWindow panel;
    panel.Open(kShippedGallery, false);
    panel.ChooseCategory(CLibraryTabWindow::kLightsButton);
    // Without a selected row there is nothing to drag, and MakeDrag says so with nullptr.
    panel.GetList().SetSelection(-1);
    EXPECT_EQ(panel.GetList().MakeDrag(), nullptr);
    panel.GetList().SetSelection(2);
    QDrag* drag = panel.GetList().MakeDrag();
    ASSERT_NE(drag, nullptr);
    // The row travels as decimal text. Row 2 is used because toInt gives 0 for missing or
    // unreadable data, which would look like a correct row 0.
    EXPECT_EQ(drag->mimeData()->data(CGalleryList::kMimeType).toInt(), 2);
    // Where the item can land the cursor is the program's own drawing: opaque strokes on a
    // transparent picture, with the arrow's tip at the centre, where the hot spot is held.
    const QImage cursor = drag->dragCursor(Qt::CopyAction).toImage();
    ASSERT_FALSE(cursor.isNull());
    EXPECT_EQ(cursor.size(), QSize(32, 32));
    // Enlarged four times, from 32 to 128 pixels a side, for viewing only; the checks use the
    // original.
    cursor.scaled(128, 128).save("/tmp/orvia-gallery-drop-cursor.png");
    EXPECT_EQ(qAlpha(cursor.pixel(0, 31)), 0);
    EXPECT_GT(qAlpha(cursor.pixel(16, 18)), 0);
    EXPECT_EQ(cursor, ToolCursors::Picture(ToolCursorId::kGalleryDrop).toImage());
    // Anywhere else Qt's no-entry cursor shows: no picture of ours for a refused drop.
    EXPECT_TRUE(drag->dragCursor(Qt::IgnoreAction).isNull());
    // The drag is never executed, so Qt does not dispose of it and the test has to.
    delete drag;
}

// A material dragged as a user drags it: into the scene window over the backdrop, on over the
// selected object, dropped there. The events go to the view's window as the window system
// hands them over, so Qt's own rules decide who receives the moves and the drop.
TEST_F(LibraryPanelTest, AMaterialDraggedInOverTheBackdropLandsOnTheObject) {
    C3DScene& scene = m_document.GetScene();
    C3DSceneObject* cube = scene.AddObject(CreateSolid(kTypeCube));
    scene.SelectObject(cube);
    CLibraryTabWindow panel;
    panel.Open(kShippedGallery, false);
    panel.Attach(&m_document, m_view.get(), &m_host, {});
    panel.ChooseCategory(CLibraryTabWindow::kMaterialsButton);
    // A plain material: the first whose look differs from the cube's and needs no texture.
    int row = -1;
    for (int i = 0; i < panel.GetStore().GetCount() && row < 0; ++i)
        if (panel.GetStore().GetEntry(i)->dataFile.empty() &&
            !(panel.GetStore().GetEntry(i)->material == cube->GetMaterial()))
            row = i;
    ASSERT_GE(row, 0);
    ShowView();
    m_document.Refresh();
    QWindow* window = m_view->windowHandle();
    CSceneWindow& sceneWindow = m_view->GetSceneWindow();
    const QPoint backdrop = sceneWindow.mapTo(m_view.get(), QPoint(8, 8));
    const QPoint onCube = sceneWindow.mapTo(m_view.get(), sceneWindow.rect().center());
    ASSERT_EQ(m_document.GetRenderer().ObjectAt(8, 8), nullptr);
    std::unique_ptr<QMimeData> data = RowData(row);
    panel.GetList().SetSelection(row);

    QDragEnterEvent enter(backdrop, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    EXPECT_TRUE(enter.isAccepted()) << "the drag is followed from the backdrop on";
    QDragMoveEvent overBackdrop(backdrop + QPoint(2, 0), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &overBackdrop);
    EXPECT_FALSE(overBackdrop.isAccepted()) << "nothing to put the material on there";
    QDragMoveEvent overCube(onCube, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &overCube);
    EXPECT_TRUE(overCube.isAccepted()) << "over the cube";
    QDropEvent drop(onCube, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(cube->GetMaterial(), panel.GetStore().GetEntry(row)->material);
}

// The host's messages as the user reads them.
class CToldFiles : public CNoFiles {
public:
    void ShowFileError(int messageId, const std::string& path) override {
        told.push_back(StringTable::Format(messageId, {path}));
    }
    std::vector<std::string> told;
};

// A library model that includes itself would crash the scene-graph reader: dropped on the
// scene window, it is refused, the user is told why, and the window goes on working.
TEST_F(LibraryPanelTest, DroppingASelfIncludingModelTellsWhyAndTheWindowLives) {
    const CTempDir dir("orvia-library-loop");
    const std::string root = dir.File("Gallery");
    std::filesystem::copy(kShippedGallery, root, std::filesystem::copy_options::recursive);
    const std::string models = dir.File("VRML");
    std::filesystem::create_directory(models);
    CLibraryTabWindow panel;
    panel.Open(root, false);
    CToldFiles host;
    panel.Attach(&m_document, m_view.get(), &host, {models, "", ""});
    panel.ChooseCategory(CLibraryTabWindow::kModelsButton);
    ASSERT_GT(panel.GetStore().GetCount(), 0);
    const std::string model = models + "/" + panel.GetStore().GetEntry(0)->dataFile;
    std::ofstream(model, std::ios::binary)
        << "#VRML V2.0 utf8\nInline { url \"" << panel.GetStore().GetEntry(0)->dataFile << "\" }\n";
    ShowView();

    // The first item dragged in and dropped, as the list's drag carries it.
    auto dropFirstItem = [&] {
        QMimeData data;
        data.setData(CGalleryList::kMimeType, QByteArray::number(0));
        QDragEnterEvent enter(QPoint(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m_view->GetSceneWindow(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m_view->GetSceneWindow(), &drop);
    };
    dropFirstItem();

    ASSERT_EQ(host.told.size(), 1u);
    EXPECT_NE(host.told[0].find("includes itself"), std::string::npos) << host.told[0];
    EXPECT_NE(host.told[0].find(model), std::string::npos) << host.told[0];
    EXPECT_TRUE(m_document.GetScene().GetObjects().empty());
    // Still working: a sound model dropped next comes in.
    std::ofstream(model, std::ios::binary) << "#VRML V2.0 utf8\nShape { geometry Box { } }\n";
    dropFirstItem();
    EXPECT_EQ(host.told.size(), 1u);
    EXPECT_EQ(m_document.GetScene().GetObjects().size(), 1u);
}

TEST_F(LibraryPanelTest, TheListsRowsAreAccessibleByTheirItemsNames) {
    CLibraryTabWindow panel;
    panel.Open(kShippedGallery, false);
    panel.ChooseCategory(CLibraryTabWindow::kBackgroundsButton);
    Show(panel);
    CGalleryList& list = panel.GetList();
    // Qt keeps ownership of the interface, so nothing here deletes it or its children.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    ASSERT_EQ(face->childCount(), panel.GetStore().GetCount());
    for (int row = 0; row < face->childCount(); ++row) {
        QAccessibleInterface* item = face->child(row);
        ASSERT_NE(item, nullptr) << row;
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), panel.GetStore().GetEntry(row)->name);
        // Row 0 is the selected one because choosing the category selected it.
        EXPECT_EQ(item->state().selected, row == 0) << row;
        EXPECT_EQ(face->indexOfChild(item), row);
        // Compared by address: the row must return the very interface the list was queried for,
        // just as indexOfChild must lead back to the same row.
        EXPECT_EQ(item->parent(), face);
    }
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), " None");
    // One past the last row is answered with nullptr rather than an empty item.
    EXPECT_EQ(face->child(face->childCount()), nullptr);
    // Pressing a row selects it; a row is found again at its place on the screen, also after
    // the list scrolled.
    QAccessibleInterface* third = face->child(2);
    third->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(list.GetSelection(), 2);
    EXPECT_TRUE(third->state().selected);
    EXPECT_FALSE(face->child(0)->state().selected);
    list.ScrollToRow(5);
    EXPECT_TRUE(face->child(0)->state().invisible);
    EXPECT_FALSE(face->child(5)->state().invisible);
    // Accessible rectangles and childAt both use screen coordinates, so the centre can be passed
    // on without mapping.
    const QPoint inside = face->child(5)->rect().center();
    EXPECT_EQ(face->childAt(inside.x(), inside.y()), face->child(5));
    // A category with fewer items has fewer rows; the ones beyond are no longer valid.
    QAccessibleInterface* last = face->child(face->childCount() - 1);
    // The pointer to the last Backgrounds row is kept across the switch on purpose: a client may
    // still hold it, and it has to report itself invalid rather than name another item.
    panel.ChooseCategory(CLibraryTabWindow::kModelsButton);
    EXPECT_EQ(face->childCount(), panel.GetStore().GetCount());
    EXPECT_FALSE(last->isValid());
}

// A catalogue of three shipped items' names.
class CGalleryNames : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (std::string(context) != CGalleryList::kNameContext)
            return QString();
        for (const auto& [english, german] :
             {std::pair{"Daylight", "Tageslicht"}, {"Theatre", "Theater"}, {"Moonlight", "Éclat de lune"}})
            if (std::string(source) == english)
                return QString::fromUtf8(german);
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// The shipped items show their names in the user's language, in the order of those names
// (accents aside), and keep their files; an item of the user's own keeps its name, even
// one a translation exists for.
TEST_F(LibraryPanelTest, ShippedItemsShowTranslatedNamesAndKeepTheirFiles) {
    const CTempDir dir("orvia-library-names");
    const std::string root = CopyGalleryWithUserLight(dir, "Theatre");
    ASSERT_FALSE(root.empty());
    CGalleryNames names;
    ASSERT_TRUE(QCoreApplication::installTranslator(&names));

    CLibraryTabWindow panel;
    panel.Open(root, false);
    panel.ChooseCategory(CLibraryTabWindow::kLightsButton);
    Show(panel);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&panel.GetList());
    ASSERT_NE(face, nullptr);
    std::map<std::string, QString> shown;  // item file name -> the row's name
    std::vector<std::string> order;
    for (int row = 0; row < panel.GetStore().GetCount(); ++row) {
        EXPECT_EQ(face->child(row)->text(QAccessible::Name), panel.GetList().RowName(row));
        shown[panel.GetStore().GetEntry(row)->name] = panel.GetList().RowName(row);
        order.push_back(CGalleryList::OrderName(*panel.GetStore().GetEntry(row)));
    }
    QCoreApplication::removeTranslator(&names);
    EXPECT_EQ(shown["Daylight"], QStringLiteral("Tageslicht"));
    EXPECT_EQ(shown["Moonlight"], QStringLiteral("Éclat de lune"));
    EXPECT_EQ(shown["Theatre"], QStringLiteral("Theatre"));
    EXPECT_EQ(shown["Neon"], QStringLiteral("Neon"));  // no translation: as it is
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << ::testing::PrintToString(order);
    EXPECT_TRUE(std::filesystem::exists(root + "/Lights/Daylight.oll"));
}

}  // namespace
