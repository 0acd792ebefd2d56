// The tool's messages in the session's language, from the same catalogues as the window
// program, and in English where no catalogue matches.
#include <gtest/gtest.h>

#include <string>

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
