// The Text and Bevel panels driven through their real controls, on a real document with
// its undo history: inserting and changing texts, the font list's styles, the bevel type
// with the remembered depth, the slider's single change per drag, and undo showing in the
// panels.
#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <map>

#include "commands/CCmdUI.h"
#include "document/COrviaDoc.h"
#include "document/IDocumentSettings.h"
#include "document/undo/UndoNames.h"
#include "panels/CFontComboBox.h"
#include "panels/CProfileCT.h"
#include "panels/CProfileTabWindow.h"
#include "panels/CTextCT.h"
#include "panels/CTextTabWindow.h"
#include "panels/TextPanelIds.h"
#include "resources/strings/StringTable.h"
#include "scene/C3DScene.h"
#include "scene/C3DText.h"
#include "scene/SolidFactory.h"
#include "tests/panels/PanelsTestSupport.h"
#include "toolkit/CTPSlider.h"

namespace {

// Hands back the default it is asked with and stores nothing, so the document starts from the
// defaults in the code whatever settings the machine holds, and a run leaves none behind.
class CMemorySettings : public IDocumentSettings {
public:
    int32_t ReadNumberOrWriteDefault(const std::string&, const std::string&, int32_t value) override { return value; }
};

// A click on a panel control goes through the panel's execute callback and the router to a command
// target, which changes the document; the view's refresh callback then writes the new state back
// into both panels. Tests check the two ends: the scene and its undo stack on one side, the
// controls on the other.
class TextPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is built, so this comes ahead of
        // the view.
        EnsureTestApplication();
        m_document = std::make_unique<COrviaDoc>(std::make_unique<CMemorySettings>());
        m_view = std::make_unique<COrviaView>(*m_document, nullptr, nullptr, &m_router);
        m_view->resize(300, 300);
        m_owner = std::make_unique<QWidget>();
        m_owner->setGeometry(6, 6, 478, 542);
        m_owner->show();

        CPaletteManager* manager = CPaletteManager::Create(CPaletteManager::kProgramManagerId);
        manager->SetOwner(m_owner.get());
        // The palettes stand to the right of the owner, which ends at 6 + 478 = 484: the first
        // goes to x 500, the second to 720.
        int x = 500;
        for (CTabWindow* tab : PanelTabs::CreateTabWindows()) {
            manager->AddTabWindow(tab);
            // Every tab is handed to the manager, but only the two under test get a palette and
            // are shown.
            if (tab->GetId() != PanelId::kText && tab->GetId() != PanelId::kProfile)
                continue;
            CPalette* palette = manager->AddPalette();
            manager->MoveTab(*tab, *palette);
            palette->move(x, 6);
            palette->FitToStrip();
            palette->show();
            x += 220;
        }
        m_text = qobject_cast<CTextTabWindow*>(manager->FindTabWindow(PanelId::kText));
        m_profile = qobject_cast<CProfileTabWindow*>(manager->FindTabWindow(PanelId::kProfile));
        // A failed assertion here skips the test body, yet TearDown still runs, so TearDown must
        // cope with members that are still null.
        ASSERT_TRUE(m_text && m_profile);

        auto textTarget = std::make_unique<CTextCT>(m_document.get(), m_view.get());
        auto profileTarget = std::make_unique<CProfileCT>(m_document.get(), m_view.get());
        // Plain pointers are taken before the targets are moved into the view below. They do not
        // own anything and must not be used once the view is gone.
        m_textCT = textTarget.get();
        m_profileCT = profileTarget.get();
        m_textCT->SetPanel(m_text);
        m_profileCT->SetPanel(m_profile);
        // Notices are kept in the order they arrive. An empty one counts too: it means there is
        // nothing to report about the font.
        m_textCT->SetFontNotice([this](const std::string& message) { m_notices.push_back(message); });
        m_textCT->Init();
        m_view->SetCommandTarget(ECommandSlot::kText, std::move(textTarget));
        m_view->SetCommandTarget(ECommandSlot::kProfile, std::move(profileTarget));
        // Runs on a view refresh and uses the plain pointers above. A test that changes the scene
        // directly calls the view's RefreshPanels to get here.
        m_view->SetPanelRefresh([this] {
            m_textCT->RefreshPanel();
            m_profileCT->RefreshPanel();
        });
        // Both panels share the one router: execute carries a control's command id, update asks
        // for the state a control should show.
        auto execute = [this](int id) { m_router.Execute(id); };
        auto update = [this](CCmdUI& ui) { m_router.Update(ui); };
        m_text->Attach(execute, update);
        m_profile->Attach(execute, update);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_text));
    }

    // The manager goes first, while the owner widget it was given still exists. The view was built
    // on a reference to the document, and its targets on pointers to it, so the document goes
    // last.
    void TearDown() override {
        CPaletteManager::Destroy(CPaletteManager::kProgramManagerId);
        m_owner.reset();
        m_view.reset();
        m_document.reset();
    }

    // Controls carry their decimal id as object name. A missing one is recorded as a failure with
    // its id, but the test goes on and the caller receives null.
    template <class T = QWidget>
    T* Control(QWidget* panel, int id) const {
        T* control = panel->findChild<T*>(QString::number(id));
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    QPlainTextEdit* Box() const { return Control<QPlainTextEdit>(m_text, TextPanelId::kEditBox); }
    QAbstractButton* TextButton(int id) const { return Control<QAbstractButton>(m_text, id); }
    QAbstractButton* TypeButton(int id) const { return Control<QAbstractButton>(m_profile, id); }
    CTPSlider* Slider() const { return Control<CTPSlider>(m_profile, ProfilePanelId::kDepthSlider); }
    CFontComboBox* Fonts() const { return Control<CFontComboBox>(m_text, TextPanelId::kFontList); }

    // Types the text into the box: each line key by key (characters beyond ASCII as an
    // input method would insert them), Return between lines.
    void Type(const QString& text) {
        Box()->setFocus();
        // Clears the old content first, so the text replaces what the box held instead of being
        // added to it.
        Box()->selectAll();
        QTest::keyClick(Box(), Qt::Key_Delete);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(Box(), Qt::Key_Return);
            for (const QChar c : lines[i]) {
                if (c.unicode() < 0x80)
                    QTest::keyClicks(Box(), QString(c));
                else
                    Box()->insertPlainText(QString(c));
            }
        }
    }
    // Qt drops a click on a disabled button without a word, so this fails with the button's name
    // instead. The assertion leaves only this helper; a test that must stop as well wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    void Click(QAbstractButton* button) {
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ChooseFont(const QString& face) {
        const int index = Fonts()->findText(face);
        ASSERT_GE(index, 0) << face.toStdString();
        // Setting the index in code does not send activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand.
        Fonts()->setCurrentIndex(index);
        emit Fonts()->activated(index);
    }
    // Null when nothing is selected and also when the selected object is not a text.
    C3DText* SelectedText() const { return dynamic_cast<C3DText*>(m_document->GetScene().GetSelectedObject()); }
    size_t UndoCount() const { return m_document->GetUndoStack().GetUndoCount(); }
    // Index 0 is the step recorded last.
    std::string NewestUndo() const { return m_document->GetUndoStack().GetUndoName(0); }
    static std::string Name(int id) { return StringTable::Load(id); }

    // Accept inserts only while no text is selected, and the new text is selected afterwards. A
    // second call without clearing the selection would therefore change the first text and return
    // it again.
    C3DText* InsertText(const QString& text) {
        Type(text);
        Click(TextButton(TextPanelId::kAccept));
        return SelectedText();
    }

    // The view is given the router's address, so the router is declared ahead of it and outlives
    // it.
    CCommandRouter m_router;
    std::unique_ptr<COrviaDoc> m_document;
    std::unique_ptr<COrviaView> m_view;
    std::unique_ptr<QWidget> m_owner;
    CTextTabWindow* m_text = nullptr;
    CProfileTabWindow* m_profile = nullptr;
    CTextCT* m_textCT = nullptr;
    CProfileCT* m_profileCT = nullptr;
    std::vector<std::string> m_notices;
};

TEST_F(TextPanelsTest, AcceptWithNothingSelectedInsertsTheTypedTextAsOneStep) {
    EXPECT_FALSE(TextButton(TextPanelId::kAccept)->isEnabled());  // empty box
    EXPECT_EQ(Fonts()->currentText(), QStringLiteral("Times New Roman"));
    Type(QStringLiteral("Hel"));
    // The cursor stands after "Hel", so Return and the next keys carry on from there.
    QTest::keyClick(Box(), Qt::Key_Return);
    QTest::keyClicks(Box(), QStringLiteral("lo"));
    C3DText* text = nullptr;
    ASSERT_NO_FATAL_FAILURE(Click(TextButton(TextPanelId::kAccept)));
    text = SelectedText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(m_document->GetScene().GetObjects().size(), 1u);
    // The single line break of the box is stored as carriage return and line feed: "Hel", the
    // pair, "lo".
    EXPECT_EQ(text->GetText(), "Hel\r\nlo");
    EXPECT_EQ(text->GetLineCount(), 2);
    EXPECT_EQ(text->GetFaceName(), "Times New Roman");
    EXPECT_EQ(text->GetJustification(), int(kJustifyCentre));
    EXPECT_EQ(UndoCount(), 1u);
    EXPECT_EQ(NewestUndo(), Name(UndoName::kInsertText));
    EXPECT_TRUE(m_document->IsModified());
    // The panel now shows the new text: Accept has nothing to change, Cancel nothing to undo.
    EXPECT_EQ(m_textCT->GetLastShownText(), "Hel\r\nlo");
    EXPECT_FALSE(TextButton(TextPanelId::kAccept)->isEnabled());
    EXPECT_FALSE(TextButton(TextPanelId::kCancel)->isEnabled());
    // Times New Roman draws with its installed stand-in: nothing to report.
    ASSERT_FALSE(m_notices.empty());
    EXPECT_EQ(m_notices.back(), "");
}

TEST_F(TextPanelsTest, AcceptWithACubeSelectedInsertsATextAndLeavesTheCube) {
    // Added straight to the scene, not by a command, so the panels must be refreshed by hand
    // before the Accept button is used.
    C3DSceneObject* cube = m_document->GetScene().AddObject(CreateSolid(kTypeCube));
    m_document->GetScene().SelectObject(cube);
    m_view->RefreshPanels();
    // Counted after the cube is in place, so only the step made by Accept is measured.
    const size_t before = UndoCount();
    Type(QStringLiteral("Cube"));
    ASSERT_NO_FATAL_FAILURE(Click(TextButton(TextPanelId::kAccept)));
    ASSERT_EQ(m_document->GetScene().GetObjects().size(), 2u);
    ASSERT_NE(SelectedText(), nullptr);
    EXPECT_NE(static_cast<C3DSceneObject*>(SelectedText()), cube);
    EXPECT_EQ(cube->GetType(), int(kTypeCube));
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(NewestUndo(), Name(UndoName::kInsertText));
}

TEST_F(TextPanelsTest, AcceptOnASelectedTextChangesItKeepingItsWidthAndCancelRestoresTheLastShown) {
    C3DText* text = InsertText(QStringLiteral("Short"));
    ASSERT_NE(text, nullptr);
    C3DBox box;
    // The width of "Short" is the measure for later: the longer text must be fitted into it.
    text->GetBoundingBox(box);
    const size_t before = UndoCount();

    // Unchanged text: Accept is disabled and would record nothing.
    EXPECT_FALSE(TextButton(TextPanelId::kAccept)->isEnabled());
    // Calls the target directly, past the disabled button, to show that the target itself also
    // refuses an unchanged text.
    m_textCT->OnCommand(TextPanelId::kAccept);
    EXPECT_EQ(UndoCount(), before);

    Type(QStringLiteral("A much longer line"));
    EXPECT_TRUE(TextButton(TextPanelId::kCancel)->isEnabled());
    Click(TextButton(TextPanelId::kCancel));
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("Short"));
    // Cancel touches the box alone, so the undo count stays as it was.
    EXPECT_EQ(UndoCount(), before);

    Type(QStringLiteral("A much longer line"));
    Click(TextButton(TextPanelId::kAccept));
    EXPECT_EQ(m_document->GetScene().GetObjects().size(), 1u);
    EXPECT_EQ(text->GetText(), "A much longer line");
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(NewestUndo(), Name(UndoName::kEditText));
    C3DBox after;
    text->GetBoundingBox(after);
    // Eighteen characters now take the width five had, within one per cent.
    EXPECT_NEAR(after.max.x - after.min.x, box.max.x - box.min.x, 0.01f * (box.max.x - box.min.x));

    // Cancel brings back the text last shown from the object, not an older one.
    Type(QStringLiteral("Typed but not accepted"));
    Click(TextButton(TextPanelId::kCancel));
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("A much longer line"));
}

TEST_F(TextPanelsTest, JustificationButtonsChangeTheSelectedTextUnderTheirNames) {
    C3DText* text = InsertText(QStringLiteral("Two\nlines"));
    ASSERT_NE(text, nullptr);
    struct Case {
        int button;
        int justification;
        int undoName;
    };
    // A new text is centred, so centre comes last: in this order each click is a real change with
    // a step of its own.
    const Case cases[] = {
        {TextPanelId::kLeft, kJustifyLeft, UndoName::kLeftJustify},
        {TextPanelId::kRight, kJustifyRight, UndoName::kRightJustify},
        {TextPanelId::kCentre, kJustifyCentre, UndoName::kCenterJustify},
    };
    for (const Case& c : cases) {
        Click(TextButton(c.button));
        EXPECT_EQ(text->GetJustification(), c.justification);
        EXPECT_EQ(NewestUndo(), Name(c.undoName));
        EXPECT_TRUE(TextButton(c.button)->isChecked());
    }
}

TEST_F(TextPanelsTest, BoldAndItalicFollowTheStylesTheFamilyHas) {
    // The first flag stands for the bold upright style and the third for the plain upright one:
    // the first family can only be bold, the second plain or bold. Neither has an italic.
    Fonts()->AddFace(QStringLiteral("Heavy Only"), {true, false, false, false});
    Fonts()->AddFace(QStringLiteral("Upright Pair"), {true, false, true, false});
    C3DText* text = InsertText(QStringLiteral("Style"));
    ASSERT_NE(text, nullptr);
    QAbstractButton* bold = TextButton(TextPanelId::kBold);
    QAbstractButton* italic = TextButton(TextPanelId::kItalic);

    // A family of every style: Bold and Italic go on and off.
    ASSERT_NO_FATAL_FAILURE(ChooseFont(QStringLiteral("Liberation Serif")));
    Click(bold);
    // The full font name is the family, a colon and the style. A plain face has no colon part, as
    // "Upright Pair" shows further down.
    EXPECT_EQ(text->GetFontName(), "Liberation Serif:Bold");
    EXPECT_EQ(NewestUndo(), Name(UndoName::kBold));
    Click(italic);
    EXPECT_EQ(text->GetFontName(), "Liberation Serif:Bold Italic");
    EXPECT_EQ(NewestUndo(), Name(UndoName::kItalic));
    EXPECT_TRUE(bold->isChecked() && italic->isChecked());

    // Choosing a family with only a bold face turns bold on and italic off. Bold stays
    // enabled; a click on it cannot switch bold off, yet records its step.
    ASSERT_NO_FATAL_FAILURE(ChooseFont(QStringLiteral("Heavy Only")));
    EXPECT_EQ(NewestUndo(), Name(UndoName::kEditText));
    EXPECT_EQ(text->GetFontName(), "Heavy Only:Bold");
    EXPECT_EQ(text->GetFaceName(), "Heavy Only");
    // Brings the buttons up to date at once, so the checks below do not depend on when the panel
    // next updates itself.
    m_text->RefreshControls();
    EXPECT_TRUE(bold->isChecked());
    EXPECT_FALSE(italic->isChecked());
    EXPECT_TRUE(bold->isEnabled());
    size_t before = UndoCount();
    Click(bold);
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(NewestUndo(), Name(UndoName::kBold));
    EXPECT_EQ(text->GetBold(), 1);
    m_text->RefreshControls();
    EXPECT_TRUE(bold->isChecked());

    // A family without italic: Bold works; Italic is enabled and its click records its
    // step but leaves the text upright.
    ASSERT_NO_FATAL_FAILURE(ChooseFont(QStringLiteral("Upright Pair")));
    // Bold is not carried over into a family that has a plain face: "Heavy Only:Bold" becomes
    // plain "Upright Pair".
    EXPECT_EQ(text->GetFontName(), "Upright Pair");
    m_text->RefreshControls();
    EXPECT_TRUE(italic->isEnabled());
    EXPECT_TRUE(bold->isEnabled());
    Click(bold);
    EXPECT_EQ(text->GetFontName(), "Upright Pair:Bold");
    m_text->RefreshControls();
    ASSERT_TRUE(italic->isEnabled());
    before = UndoCount();
    Click(italic);
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(NewestUndo(), Name(UndoName::kItalic));
    // The step is recorded although the font name stays the same; the undo count and the name are
    // checked separately for that reason.
    EXPECT_EQ(text->GetFontName(), "Upright Pair:Bold");
    m_text->RefreshControls();
    EXPECT_FALSE(italic->isChecked());
}

// The hint line names a face that is not installed, then characters no face has, then
// characters a fallback face draws.
TEST_F(TextPanelsTest, AMissingFaceOrMissingCharactersAreReported) {
    Fonts()->SelectFace("No Such Face Anywhere");
    C3DText* text = InsertText(QString::fromUtf8("Hi \xE6\xBC\xA2"));
    ASSERT_NE(text, nullptr);
    ASSERT_FALSE(m_notices.empty());
    EXPECT_NE(m_notices.back().find("No Such Face Anywhere"), std::string::npos) << m_notices.back();
    ASSERT_NO_FATAL_FAILURE(ChooseFont(QStringLiteral("Liberation Sans")));
    const std::string fallback = m_notices.back();
    // A position of 0 means the notice starts with these words. The name of the face that steps in
    // is left open, since it depends on the fonts installed.
    EXPECT_EQ(fallback.find("\"Liberation Sans\" has no \xE6\xBC\xA2 of this text; they are drawn in \""), 0u)
        << fallback;

    // Set on the object directly, so no notice is sent and the report is asked for by hand. The
    // text holds both a character no face has and one a fallback draws; only the first is
    // reported.
    text->SetText("Hi \xF3\xB0\x80\x80 \xE6\xBC\xA2");  // U+F0000: no face has it
    EXPECT_EQ(CTextCT::FontReport(*text),
              "\"Liberation Sans\" cannot draw \xF3\xB0\x80\x80 of this text; they are left out");
    // With nothing left to draw the report changes its wording and no longer names the face.
    text->SetText("\xF3\xB0\x80\x80");
    EXPECT_EQ(CTextCT::FontReport(*text), "No installed font can draw any of the characters of this text");
    text->SetText("Hi");
    EXPECT_EQ(CTextCT::FontReport(*text), "");
}

TEST_F(TextPanelsTest, TheBevelTypeUsesTheRememberedDepthNotTheSelectedTextsOwn) {
    C3DText* first = InsertText(QStringLiteral("One"));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Slider()->isEnabled());  // no bevel yet
    Click(TypeButton(3028));              // 45 degrees
    EXPECT_EQ(first->GetBevelType(), 3);
    EXPECT_EQ(first->GetBevelDepth(), CProfileCT::kInitialDepth);
    EXPECT_EQ(NewestUndo(), Name(UndoName::kBevelType));
    m_profile->RefreshControls();
    ASSERT_TRUE(Slider()->isEnabled());
    // One page step takes the depth from 50 to 40 and is applied at once, unlike a dragged thumb.
    // This also makes 40 the remembered depth.
    Slider()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(first->GetBevelDepth(), 40);
    EXPECT_EQ(NewestUndo(), Name(UndoName::kBevelDepth));

    // A second text with its own depth: a type change gives it the depth last set, 40.
    m_document->GetScene().ClearSelection();
    // Works as an insertion only because the selection was cleared just before; otherwise the
    // first text would be changed.
    C3DText* second = InsertText(QStringLiteral("Two"));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    // Set behind the panel's back: after the refresh the slider shows 75, but the remembered depth
    // is still 40.
    second->SetBevelDepth(75);
    m_view->RefreshPanels();
    EXPECT_EQ(Slider()->value(), 75);
    EXPECT_TRUE(TypeButton(3026)->isChecked());
    struct Case {
        int button;
        int type;
    };
    // Button ids and bevel types do not run in step: 3027 gives type 2, 3030 gives type 1. The
    // types all differ, so no click repeats the one before.
    for (const Case& c : {Case{3027, 2}, Case{3030, 1}, Case{3033, 7}}) {
        Click(TypeButton(c.button));
        EXPECT_EQ(second->GetBevelType(), c.type) << c.button;
        EXPECT_EQ(second->GetBevelDepth(), 40) << c.button;
    }
}

TEST_F(TextPanelsTest, ADraggedThumbAppliesOnceOnReleaseAndArrowKeysChangeNothing) {
    C3DText* text = InsertText(QStringLiteral("Drag"));
    ASSERT_NE(text, nullptr);
    Click(TypeButton(3028));
    m_profile->RefreshControls();
    CTPSlider* slider = Slider();
    ASSERT_TRUE(slider->isEnabled());
    const size_t before = UndoCount();

    // Where the thumb sits depends on the style, so the style is asked for its rectangle. The
    // press has to land on the thumb, because a press beside it would not start a drag.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QPoint start = handle.center();
    // Events go straight to the slider, so the real pointer plays no part. The last argument is
    // the set of buttons held after the event, which is none on release.
    auto send = [&](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, slider->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(slider, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (int dx = 5; dx <= 40; dx += 5)
        send(QEvent::MouseMove, start + QPoint(dx, 0), Qt::LeftButton);
    EXPECT_EQ(UndoCount(), before);  // nothing while dragging
    EXPECT_EQ(text->GetBevelDepth(), 50);
    send(QEvent::MouseButtonRelease, start + QPoint(40, 0), Qt::NoButton);
    EXPECT_EQ(UndoCount(), before + 1);
    // How far 40 pixels move the value depends on the slider's width, so only the direction is
    // fixed; text and remembered depth must then match the slider exactly.
    EXPECT_GT(slider->value(), 50);
    EXPECT_EQ(text->GetBevelDepth(), slider->value());
    EXPECT_EQ(m_profileCT->GetRememberedDepth(), slider->value());

    const int depth = text->GetBevelDepth();
    slider->setFocus();
    // Home and End would jump to the ends of the range if the slider took keys, so even one
    // handled key would show.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(slider, key);
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(text->GetBevelDepth(), depth);
}

TEST_F(TextPanelsTest, UndoOfABevelChangeRestoresTheProfileAndTheBevelPanel) {
    C3DText* text = InsertText(QStringLiteral("Undo"));
    ASSERT_NE(text, nullptr);
    // A copy, not a reference, so that it still holds the flat outline after the bevel has
    // replaced the profile.
    const std::vector<C3DBevelProfile::Coord> flat = text->GetProfile().GetPoints();
    Click(TypeButton(3031));  // Square Bevel 1
    ASSERT_EQ(text->GetBevelType(), 5);
    EXPECT_TRUE(TypeButton(3031)->isChecked());
    ASSERT_TRUE(m_document->Undo());
    EXPECT_EQ(text->GetBevelType(), 0);
    EXPECT_EQ(text->GetProfile().GetPoints(), flat);
    EXPECT_TRUE(TypeButton(3026)->isChecked());
    EXPECT_EQ(m_profile->GetCurrentType(), 0);

    // Undo of a text change shows the old text in the Text panel.
    Type(QStringLiteral("Changed"));
    // The text is still selected after the undo, so this Accept edits it and does not insert
    // another.
    Click(TextButton(TextPanelId::kAccept));
    ASSERT_EQ(text->GetText(), "Changed");
    ASSERT_TRUE(m_document->Undo());
    EXPECT_EQ(text->GetText(), "Undo");
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("Undo"));
    EXPECT_EQ(m_textCT->GetLastShownText(), "Undo");
}

TEST_F(TextPanelsTest, EveryControlIsFoundByAssistiveTechnologyUnderItsName) {
    // Keyed by name, so elements that share a name leave one entry with the role of the last one
    // visited. That is why "Bevel Depth" may come out as the slider or as static text below.
    std::map<QString, QAccessible::Role> found;
    for (QWidget* panel : {static_cast<QWidget*>(m_text), static_cast<QWidget*>(m_profile)})
        WalkAccessible(QAccessible::queryAccessibleInterface(panel),
                       [&](QAccessibleInterface* face) { found[face->text(QAccessible::Name)] = face->role(); });
    const char* names[] = {"Text",
                           "Accept",
                           "Cancel",
                           "Font",
                           "Left justify",
                           "Center justify",
                           "Right justify",
                           "Bold",
                           "Italic",
                           "Bevel Depth",
                           "Bevel Type",
                           "None",
                           "30\xC2\xB0 Bevel",
                           "45\xC2\xB0 Bevel",
                           "60\xC2\xB0 Bevel",
                           "Angled Bevel",
                           "Square Bevel 1",
                           "Square Bevel 2",
                           "Triangle Bevel"};
    for (const char* name : names)
        EXPECT_EQ(found.count(QString::fromUtf8(name)), 1u) << name;
    EXPECT_EQ(found[QStringLiteral("Accept")], QAccessible::Button);
    EXPECT_EQ(found[QStringLiteral("Bevel Depth")] == QAccessible::Slider ||
                  found[QStringLiteral("Bevel Depth")] == QAccessible::StaticText,
              true);
}

}  // namespace
