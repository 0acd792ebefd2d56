#pragma once
// The program's translations: the catalogue of the user's language (orvia_<lang>.qm, from
// the translations folder of the installed data, or of the build tree when run from there)
// installed into the application, with the string table hooked to it, so every text looked
// up by id and every text passed through QCoreApplication::translate shows translated.

#include <QString>
#include <QStringList>

namespace Translations {

// The string table's context in the catalogues; the menus' texts use kMenuContext.
inline constexpr char kStringTableContext[] = "StringTable";
inline constexpr char kMenuContext[] = "Menu";

// The folders searched for the catalogues, first match wins: the installed data folder's
// translations/ and the build tree's.
QStringList Folders(const QString& installedDataFolder);

// Loads the catalogue for the user's interface languages (QLocale::system().uiLanguages(),
// which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG) and Qt's own for its standard
// dialogs, installs both and the string table's hook. Returns the file loaded, empty when
// no catalogue matches (the program then stays in English).
QString Install(const QStringList& folders);

// The menu resources' text in the user's language.
QString MenuText(const char* text);

}  // namespace Translations
