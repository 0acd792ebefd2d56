#pragma once
// A reader of the translation catalogues lrelease builds (.qm), for the programs that run
// without Qt (the command-line tool): the texts by context and source text, as UTF-8. The
// window program uses Qt's own QTranslator on the same files.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CQmCatalogue {
public:
    // The catalogue in `bytes`, or nothing when they are not a catalogue or are damaged
    // (every length is checked against the bytes really there).
    static std::optional<CQmCatalogue> Parse(const std::string& bytes);
    static std::optional<CQmCatalogue> Load(const std::string& path);

    // The translation of `source` in `context`, or null when the catalogue has none.
    const std::string* Find(const std::string& context, const std::string& source) const;
    size_t Size() const { return m_texts.size(); }

    // The languages the environment asks for, most wanted first, as Qt reads them for the
    // window program: LANGUAGE (a colon-separated list), else LC_ALL, LC_MESSAGES, LANG;
    // each with its encoding and modifier dropped and followed by its bare language
    // ("de_AT", "de"). The C and POSIX locales ask for none.
    static std::vector<std::string> WantedLanguages();

    // The first `<folder>/<name>_<language>.qm` of the wanted languages that loads.
    static std::optional<CQmCatalogue> LoadForLocale(const std::vector<std::string>& folders,
                                                     const std::string& name);

private:
    std::map<std::pair<std::string, std::string>, std::string> m_texts;
};
