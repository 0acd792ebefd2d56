#include "app/CTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <mutex>
#include <string>
#include <unordered_map>

#include "resources/strings/StringTable.h"

#ifndef ORVIA_BUILD_TRANSLATIONS_DIR
#define ORVIA_BUILD_TRANSLATIONS_DIR ""
#endif

namespace {

// Load hands out a const char*, so each translated text is kept, by id, for the rest of the
// run (the map's nodes never move). Worker threads look texts up too, hence the lock.
const char* TranslateStringTableEntry(int id, const char* text) {
    static std::mutex lock;
    static std::unordered_map<int, std::string> kept;
    std::lock_guard<std::mutex> guard(lock);
    auto it = kept.find(id);
    if (it == kept.end()) {
        const QString translated = QCoreApplication::translate(Translations::kStringTableContext, text);
        it = kept.emplace(id, translated.toStdString()).first;
    }
    return it->second.c_str();
}

bool LoadInto(QTranslator& translator, const QString& name, const QStringList& folders) {
    for (const QString& folder : folders)
        if (translator.load(QLocale::system(), name, QStringLiteral("_"), folder))
            return true;
    return false;
}

}  // namespace

namespace Translations {

QStringList Folders(const QString& installedDataFolder) {
    QStringList folders;
    if (!installedDataFolder.isEmpty())
        folders << QDir(installedDataFolder).filePath(QStringLiteral("translations"));
    if (const QString build = QStringLiteral(ORVIA_BUILD_TRANSLATIONS_DIR); !build.isEmpty())
        folders << build;
    return folders;
}

QString Install(const QStringList& folders) {
    // Qt's own catalogue translates the standard buttons and dialogs; it is there when the
    // distribution's Qt translations are installed.
    static QTranslator qt;
    if (LoadInto(qt, QStringLiteral("qtbase"), {QLibraryInfo::location(QLibraryInfo::TranslationsPath)}))
        QCoreApplication::installTranslator(&qt);
    static QTranslator orvia;
    if (!LoadInto(orvia, QStringLiteral("orvia"), folders))
        return QString();
    QCoreApplication::installTranslator(&orvia);
    StringTable::SetTranslator(&TranslateStringTableEntry);
    return orvia.filePath();
}

QString MenuText(const char* text) {
    return QCoreApplication::translate(kMenuContext, text);
}

}  // namespace Translations
