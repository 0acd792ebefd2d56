// The shipped catalogues: every text of the string table and of both menu sets has a
// translation in each language, and the translation keeps what the program reads out of the
// text (placeholders, the hint/tooltip split, the shortcut after the tab, the file patterns
// of a filter, the mnemonic) and gives each entry of a menu a mnemonic of its own.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>
#include <vector>

#include "app/CTranslations.h"
#include "base/CQmCatalogue.h"
#include "resources/frame/FrameResources.h"
#include "resources/strings/StringTable.h"

namespace {

// Every match of the pattern in the text, in order.
QStringList Matches(const QString& text, const QString& pattern) {
    QStringList found;
    QRegularExpressionMatchIterator matches = QRegularExpression(pattern).globalMatch(text);
    while (matches.hasNext())
        found << matches.next().captured();
    return found;
}

// What a translation must keep of its source: placeholders, line breaks, the shortcut, the
// filter patterns, leading and trailing spaces and the number of mnemonics.
QStringList Markers(const QString& text) {
    QStringList markers = Matches(text, QStringLiteral("%[1-9sd%]"));
    std::sort(markers.begin(), markers.end());
    markers << QStringLiteral("lines=%1").arg(text.count(QLatin1Char('\n')))
            << QStringLiteral("returns=%1").arg(text.count(QLatin1Char('\r')))
            << QStringLiteral("mnemonics=%1").arg(text.count(QRegularExpression(QStringLiteral("&[^&]"))));
    if (const int tab = text.indexOf(QLatin1Char('\t')); tab >= 0)
        markers << QStringLiteral("shortcut=") + text.mid(tab + 1);
    if (const int bar = text.indexOf(QLatin1Char('|')); bar >= 0)
        markers << QStringLiteral("patterns=") + text.mid(bar);
    const int lead = int(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^ +"))).size());
    markers << QStringLiteral("lead=%1").arg(lead);
    return markers;
}

// The help pages of orvia and orvia-cli (their context in the catalogues) are translated as
// whole pages, wrapped anew; what a translation must keep is every option the page names and
// each of its examples' command lines.
constexpr char kCommandLineHelpContext[] = "CommandLineHelp";

QStringList Options(const QString& page) {
    QStringList kept = Matches(page, QStringLiteral("(?<![\\w-])--?[A-Za-z][\\w-]*"));
    kept.sort();
    kept.removeDuplicates();
    for (const QString& line : page.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  orvia-cli ")))
            kept << line;
    return kept;
}

QChar Mnemonic(const QString& text) {
    const int at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
    return at < 0 ? QChar() : text.at(at + 1).toLower();
}

class Catalogue : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const QString name = QStringLiteral("orvia_") + QLatin1String(GetParam());
        ASSERT_TRUE(m_translator.load(name, QStringLiteral(ORVIA_TEST_TRANSLATIONS_DIR)))
            << name.toStdString() << " in " << ORVIA_TEST_TRANSLATIONS_DIR;
    }

    // Checks one text; returns its translation.
    QString Check(const char* context, const char* source) {
        const QString translated = m_translator.translate(context, source);
        EXPECT_FALSE(translated.isEmpty()) << context << ": no translation of \"" << source << '"';
        EXPECT_EQ(Markers(translated), Markers(QString::fromUtf8(source)))
            << context << ": \"" << source << "\" -> \"" << translated.toStdString() << '"';
        return translated;
    }

    void CheckMenu(const CMenuEntry& popup) {
        SCOPED_TRACE(popup.text);
        QSet<QChar> mnemonics;
        for (const CMenuEntry& entry : popup.entries) {
            if (entry.kind != EMenuEntryKind::kCommand && entry.kind != EMenuEntryKind::kPopup)
                continue;
            const QChar mnemonic = Mnemonic(Check(Translations::kMenuContext, entry.text));
            if (!mnemonic.isNull()) {
                EXPECT_FALSE(mnemonics.contains(mnemonic))
                    << "mnemonic '" << QString(mnemonic).toStdString() << "' twice, at " << entry.text;
                mnemonics.insert(mnemonic);
            }
            if (entry.kind == EMenuEntryKind::kPopup)
                CheckMenu(entry);
        }
    }

    QTranslator m_translator;
};

TEST_P(Catalogue, TranslatesEveryStringTableText) {
    int checked = 0;
    for (const CStringEntry& entry : StringTable::Entries()) {
        if (!StringTable::IsTranslatable(entry.id))
            continue;
        SCOPED_TRACE(entry.id);
        Check(Translations::kStringTableContext, entry.text);
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

TEST_P(Catalogue, TranslatesBothMenuSetsWithDistinctMnemonics) {
    for (EFrameResourceSet set : {EFrameResourceSet::kNormal, EFrameResourceSet::kEmbedded}) {
        CMenuEntry bar{EMenuEntryKind::kPopup, 0, "menu bar", GetMenuResource(set)};
        CheckMenu(bar);
    }
}

TEST_P(Catalogue, LeavesProgramNamesOut) {
    for (const CStringEntry& entry : StringTable::Entries()) {
        if (StringTable::IsTranslatable(entry.id))
            continue;
        EXPECT_TRUE(m_translator.translate(Translations::kStringTableContext, entry.text).isEmpty())
            << entry.id << " " << entry.text;
    }
}

// The command-line tool's reader finds what Qt's does in the same catalogue.
TEST_P(Catalogue, TheToolsReaderAgreesWithQt) {
    const auto catalogue =
        CQmCatalogue::Load(std::string(ORVIA_TEST_TRANSLATIONS_DIR) + "/orvia_" + GetParam() + ".qm");
    ASSERT_TRUE(catalogue);
    for (const CStringEntry& entry : StringTable::Entries()) {
        if (!StringTable::IsTranslatable(entry.id))
            continue;
        const std::string* text = catalogue->Find(Translations::kStringTableContext, entry.text);
        ASSERT_TRUE(text) << entry.id;
        EXPECT_EQ(*text, m_translator.translate(Translations::kStringTableContext, entry.text).toStdString())
            << entry.id;
    }
}

// The windows' own texts (tr() in the dialogs, gathered by lupdate) as the .ts source holds
// them: none left unfinished, each keeping its markers.
TEST_P(Catalogue, TranslatesEveryWindowText) {
    QFile file(QStringLiteral(ORVIA_TEST_TS_DIR "/orvia_%1.ts").arg(QLatin1String(GetParam())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString context, source;
    int checked = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") &&
                   context != QLatin1String(Translations::kStringTableContext) &&
                   context != QLatin1String(Translations::kMenuContext)) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText();
            SCOPED_TRACE(context.toStdString() + ": " + source.toStdString());
            EXPECT_FALSE(unfinished || translation.isEmpty());
            if (context == QLatin1String(kCommandLineHelpContext))
                EXPECT_EQ(Options(translation), Options(source)) << translation.toStdString();
            else
                EXPECT_EQ(Markers(translation), Markers(source)) << translation.toStdString();
            ++checked;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    EXPECT_GT(checked, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::Values("de", "fr"));

// Each check of a translation against its source, on sources and translations it must
// accept (same) or refuse.
TEST(TranslationMarkers, CatchWhatBreaksTheProgram) {
    struct CCase {
        QStringList (*check)(const QString&);
        const char* source;
        const char* translation;
        bool same;
    };
    const CCase cases[] = {
        {Markers, "Update %1?", "%1 aktualisieren?", true},
        {Markers, "Update %1?", "Aktualisieren?", false},
        {Markers, "%d%% Complete", "%d% abgeschlossen", false},
        {Markers, "Create a new scene\nNew", "Eine neue Szene erstellen", false},
        {Markers, "&Undo\tCtrl+Z", "&Rückgängig\tStrg+Z", false},
        {Markers, "&Undo\tCtrl+Z", "Rückgängig\tCtrl+Z", false},
        {Markers, "GIF - Compuserve|*.gif|", "GIF|*.GIF|", false},
        {Markers, " None", "Kein", false},
        {Markers, "Unable to find\r%1.", "Nicht gefunden:\r%1.", true},
        // A help page of the command line keeps its options and examples, wrapped anew.
        {Options, "  --width W|--height H   the size, -o OUT\n", "  --width W|--height H   die Größe,\n  -o OUT\n",
         true},
        {Options, "  --width W   the size\n", "  --breite W   die Größe\n", false},
        {Options, "  --no-keep-aspect   frames\n", "  --no-keep   richtet ein\n", false},
        {Options, "the 3D-text, OUT-0001.png\n", "der 3D-Text, OUT-0001.png\n", true},
        {Options, "  orvia-cli dump a.orv --compact\n", "  orvia-cli dump a.orv\n", false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.translation);
        EXPECT_EQ(c.check(QString::fromUtf8(c.source)) == c.check(QString::fromUtf8(c.translation)), c.same);
    }
}

}  // namespace
