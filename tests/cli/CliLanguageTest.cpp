// The tool's messages and help pages in the session's language, from the same catalogues as
// the window program, and in English where no catalogue matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/CliTranslations.h"

#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempDir.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"

TEST(CliLanguage, MessagesFollowTheSessionsLanguage) {
    struct CCase {
        const char* language;
        const char* lang;
        const char* message;
    };
    const CCase cases[] = {
        {"de", "C.UTF-8", "Das Dokument /nonexistent.orv konnte nicht geöffnet werden."},
        {"", "fr_FR.UTF-8", "Impossible d'ouvrir le document /nonexistent.orv."},
        {"", "C.UTF-8", "Failed to open document /nonexistent.orv."},
        {"es", "es_ES.UTF-8", "Failed to open document /nonexistent.orv."},
    };
    CTempDir folder;
    const std::string out = folder / "out", err = folder / "err";
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "|" + c.lang);
        CScopedEnv language("LANGUAGE", c.language);
        CScopedEnv all("LC_ALL", "");
        CScopedEnv lang("LANG", c.lang);
        EXPECT_NE(RunProgram({ORVIA_CLI_PATH, "dump", "/nonexistent.orv"}, out, err), 0);
        EXPECT_NE(ReadWholeFile(err).find(c.message), std::string::npos) << ReadWholeFile(err);
    }
}

// Every help page and the tool's own messages in the session's language; the option names,
// which the tool reads, stay as they are.
TEST(CliLanguage, HelpPagesAndMessagesAreTranslated) {
    struct CCase {
        const char* language;
        const char* usage;            // how a help page starts: "Usage:"
        const char* missingArgument;  // `export` without its arguments
        const char* tryHelp;
        const char* wrongKind;  // `build` of a scene whose cube has a text for its width
    };
    const CCase cases[] = {
        {"de", "Aufruf:", "orvia-cli export: es fehlt die Dokumentdatei und die Bilddatei (FILE.orv OUT)",
         "Mehr dazu: 'orvia-cli export --help'.", "width: erwartet: eine Zahl, gefunden: eine Zeichenkette\n"},
        {"fr", "Utilisation :",
         "orvia-cli export: il manque le fichier du document et le fichier de l'image (FILE.orv OUT)",
         "Essayez 'orvia-cli export --help'.", "width: attendu : un nombre, trouvé : une chaîne\n"},
        {"", "Usage:", "orvia-cli export: missing the document file and the picture file (FILE.orv OUT)",
         "Try 'orvia-cli export --help'.", "width: expected a number, found a string\n"},
    };
    const char* const commands[] = {"dump",    "build",  "title",     "export", "export-model",
                                    "animate", "render", "thumbnail", "merge",  "make-template"};
    CTempDir folder;
    const std::string out = folder / "out", err = folder / "err", scene = folder / "scene.json";
    WriteWholeFile(scene, R"({"scene": {"objects": [{"class": "C3DCube", "width": "wide"}]}})");
    std::map<std::string, std::set<std::string>> pages;  // command -> its page in each language
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.language);
        CScopedEnv language("LANGUAGE", c.language);
        CScopedEnv all("LC_ALL", "");
        CScopedEnv lang("LANG", "C.UTF-8");
        for (const std::vector<std::string>& overview : {std::vector<std::string>{"--help"}, {"-h"}, {"help"}}) {
            ASSERT_EQ(RunProgram({ORVIA_CLI_PATH, overview[0]}, out, err), 0);
            EXPECT_EQ(ReadWholeFile(out).rfind(std::string(c.usage) + " orvia-cli ", 0), 0u) << ReadWholeFile(out);
            pages["overview"].insert(ReadWholeFile(out));
        }
        for (const char* command : commands) {
            SCOPED_TRACE(command);
            for (const char* ask : {"--help", "-h"}) {
                ASSERT_EQ(RunProgram({ORVIA_CLI_PATH, command, ask}, out, err), 0);
                EXPECT_EQ(ReadWholeFile(out).rfind(std::string(c.usage) + " orvia-cli " + command + " ", 0), 0u)
                    << ReadWholeFile(out);
                pages[command].insert(ReadWholeFile(out));
            }
            ASSERT_EQ(RunProgram({ORVIA_CLI_PATH, "help", command}, out, err), 0);
            pages[command].insert(ReadWholeFile(out));
        }
        // The window program's own help too, printed without a display.
        {
            CScopedEnv display("DISPLAY", "");
            ASSERT_EQ(RunProgram({ORVIA_APP_PATH, "--help"}, out, err), 0);
            EXPECT_EQ(ReadWholeFile(out).rfind(std::string(c.usage) + " orvia [FILE.orv] ", 0), 0u)
                << ReadWholeFile(out);
            pages["orvia"].insert(ReadWholeFile(out));
        }
        EXPECT_EQ(RunProgram({ORVIA_CLI_PATH, "export"}, out, err), 2);
        EXPECT_EQ(ReadWholeFile(err), std::string(c.missingArgument) + "\n" + c.tryHelp + "\n");
        EXPECT_EQ(RunProgram({ORVIA_CLI_PATH, "build", scene, "-o", folder / "scene.orv"}, out, err), 2);
        const std::string said = ReadWholeFile(err);
        EXPECT_EQ(said.substr(said.size() - std::min(said.size(), std::strlen(c.wrongKind))), c.wrongKind) << said;
    }
    // Each way of asking gives the same page, and each language a page of its own.
    for (const auto& [command, texts] : pages)
        EXPECT_EQ(texts.size(), std::size(cases)) << command;
}

// The placeholders of a translated message: each filled once, in the translation's order.
TEST(CliLanguage, PlaceholdersAreFilledInOnePass) {
    struct CCase {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    const CCase cases[] = {
        {"%1 must be %2 to %3, not %4", {"--width", "1", "3000", "0"}, "--width must be 1 to 3000, not 0"},
        {"%2 : %1", {"a", "b"}, "b : a"},
        {"cannot read %1", {"50%2 off.orv"}, "cannot read 50%2 off.orv"},
        {"%1 %% done", {"75"}, "75 % done"},
        {"%1 and %2", {"only"}, "only and %2"},
        {"ends in %", {}, "ends in %"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string filled = CliTranslations::Substitute(c.text, c.args);
        EXPECT_EQ(filled, c.expected);
    }
}
