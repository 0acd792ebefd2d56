// The program in the user's language: run once per language with LANGUAGE set as a desktop
// session sets it (see tests/CMakeLists.txt), the frame built after the catalogue is
// installed shows its menus, prompts and hint line in that language.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QWidget>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <string>

#include "app/CCommandActions.h"
#include "app/CFramePanels.h"
#include "app/CMainFrame.h"
#include "app/CTranslations.h"
#include "toolkit/CPalette.h"
#include "toolkit/CPaletteManager.h"
#include "commands/CommandIds.h"
#include "panels/CGalleryList.h"
#include "panels/CLibraryTabWindow.h"
#include "resources/strings/StringTable.h"

namespace {

struct CLanguageCase {
    const char* language;
    QStringList menuBar;
    const char* newPrompt;   // the hint line of File New, from the string table
    const char* saveAsItem;  // a menu entry
    const char* ready;       // the idle hint line
};

const CLanguageCase kCases[] = {
    {"de",
     {"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"},
     "Eine neue Szene erstellen",
     "Speichern &unter...",
     "Bereit"},
    {"fr",
     {"&Fichier", "&Édition", "&Affichage", "Aid&e"},
     "Créer une nouvelle scène",
     "Enregistrer &sous...",
     "Prêt"},
};

const CLanguageCase& CaseOfTheEnvironment() {
    const char* language = std::getenv("LANGUAGE");
    for (const CLanguageCase& c : kCases)
        if (language && std::string(language).rfind(c.language, 0) == 0)
            return c;
    ADD_FAILURE() << "LANGUAGE names none of the shipped languages";
    return kCases[0];
}

}  // namespace

TEST(Language, TheFrameShowsTheLanguageOfTheSession) {
    const CLanguageCase& c = CaseOfTheEnvironment();
    const QString loaded = Translations::Install(Translations::Folders(QString()));
    ASSERT_TRUE(loaded.endsWith(QStringLiteral("orvia_%1.qm").arg(QLatin1String(c.language))))
        << loaded.toStdString();

    CMainFrame frame(CMainFrameOptions{}, nullptr);
    QStringList titles;
    for (QAction* top : frame.menuBar()->actions())
        titles << top->text();
    EXPECT_EQ(titles, c.menuBar);

    QAction* saveAs = frame.GetActions().Action(CommandId::kFileSaveAs);
    EXPECT_EQ(saveAs->text(), QString::fromUtf8(c.saveAsItem));
    EXPECT_EQ(frame.GetActions().Action(CommandId::kFileNew)->statusTip(), QString::fromUtf8(c.newPrompt));
    EXPECT_STREQ(StringTable::Load(57345), c.ready);
    // The names the program works with stay as they are.
    EXPECT_STREQ(StringTable::Load(1), "Lights");
}

// The Library panel at the width it opens with: Add, Rename and Delete show their whole
// texts in the session's language, side by side or on a second row, inside the panel.
TEST(Language, TheLibraryButtonsShowTheirWholeTexts) {
    const CLanguageCase& c = CaseOfTheEnvironment();
    Translations::Install(Translations::Folders(QString()));
    // Held at its size as a palette holds it.
    QWidget palette;
    auto* panelPointer = new CLibraryTabWindow(&palette);
    CLibraryTabWindow& panel = *panelPointer;
    palette.setFixedSize(panel.GetNeededSize());
    panel.setGeometry(QRect(QPoint(0, 0), panel.GetNeededSize()));
    palette.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&palette));
    ASSERT_EQ(panel.size(), panel.GetNeededSize());
    std::vector<QRect> taken;
    const struct {
        int id;
        const char* english;
    } buttons[] = {{CLibraryTabWindow::kAddButton, "Add"},
                   {CLibraryTabWindow::kRenameButton, "Rename"},
                   {CLibraryTabWindow::kDeleteButton, "Delete"}};
    for (const auto& b : buttons) {
        auto* button = panel.findChild<QPushButton*>(QString::number(b.id));
        ASSERT_NE(button, nullptr) << b.id;
        const QString text = button->text();
        EXPECT_NE(text, QLatin1String(b.english)) << "translated";
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(text) + 4) << text.toStdString();
        EXPECT_TRUE(panel.rect().contains(button->geometry())) << text.toStdString();
        for (const QRect& other : taken)
            EXPECT_FALSE(other.intersects(button->geometry())) << text.toStdString();
        taken.push_back(button->geometry());
    }
    // The list keeps room for a row of pictures.
    EXPECT_GE(panel.GetList().height(), CGalleryList::kRowHeight);
    panel.grab().save(QStringLiteral("/tmp/orvia-library-buttons-%1.png").arg(QLatin1String(c.language)));
}

// The palettes as a first start places them: however wide their panels grow with the
// session's texts, none covers another.
TEST(Language, TheFirstStartsPalettesDoNotCoverEachOther) {
    CaseOfTheEnvironment();
    Translations::Install(Translations::Folders(QString()));
    CMainFrame frame(CMainFrameOptions{}, nullptr);
    const CFramePanels panels(frame, nullptr, nullptr);
    const CPaletteManager* manager = CPaletteManager::Find(CPaletteManager::kProgramManagerId);
    ASSERT_NE(manager, nullptr);
    std::vector<QRect> shown;
    for (int i = 0; i < manager->GetPaletteCount(); ++i)
        if (const CPalette* palette = manager->GetPalette(i); palette && !palette->IsHiddenPalette())
            shown.push_back(palette->geometry());
    ASSERT_EQ(shown.size(), 3u);
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(shown[a].intersects(shown[b])) << a << " and " << b;
}
