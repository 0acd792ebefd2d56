// The command line: the program's own switches by case-sensitive prefix, the standard ones,
// the file name and what the start-up does with them.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/COrviaCommandLineInfo.h"

namespace {

using EShell = COrviaCommandLineInfo::EShellCommand;

// One row of the table: the parameters given to the parser and what the getters must then return.
// Rows are filled by position, so the three bools read wizard, buildLib, embedding; swapping two
// of them would still compile.
struct CCase {
    const char* name;
    std::vector<std::string> parameters;
    bool wizard;
    bool buildLib;
    bool embedding;
    std::string fileName;
    EShell shell;
    bool splash;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const CCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<CCase> {};

TEST_P(CommandLine, Parses) {
    const CCase& c = GetParam();
    const COrviaCommandLineInfo info(c.parameters);
    EXPECT_EQ(info.IsWizardAuthoring(), c.wizard);
    EXPECT_EQ(info.IsLibraryBuilding(), c.buildLib);
    EXPECT_EQ(info.IsEmbedding(), c.embedding);
    EXPECT_EQ(info.GetFileName(), c.fileName);
    // The casts make a failure print both commands as plain numbers.
    EXPECT_EQ(int(info.GetShellCommand()), int(c.shell));
    EXPECT_EQ(info.ShowSplash(), c.splash);
}

// A leading slash alone does not make a switch: "/tmp/scene.orv" is a file, while "/Nonsense" is
// dropped. A file name turns kFileNew into kFileOpen, but with "/p" the command is kFilePrint. In
// the file address, %20 becomes a space and %C3%A9 the two UTF-8 bytes of one letter.
const CCase kCases[] = {
    {"Nothing", {}, false, false, false, "", EShell::kFileNew, true},
    {"WizardWithSlash", {"/Wizard"}, true, false, false, "", EShell::kFileNew, true},
    {"WizardWithDash", {"-Wizard"}, true, false, false, "", EShell::kFileNew, true},
    {"WizardIsAPrefix", {"/Wizardry"}, true, false, false, "", EShell::kFileNew, true},
    {"WizardIsCaseSensitive", {"/wizard"}, false, false, false, "", EShell::kFileNew, true},
    {"WizardTooShort", {"/Wizar"}, false, false, false, "", EShell::kFileNew, true},
    {"BuildLib", {"/BuildLib"}, false, true, false, "", EShell::kFileNew, true},
    {"BuildLibIsAPrefix", {"-BuildLibrary"}, false, true, false, "", EShell::kFileNew, true},
    {"BuildLibIsCaseSensitive", {"/buildlib"}, false, false, false, "", EShell::kFileNew, true},
    {"BuildLibWithoutSlashIsAFile", {"BuildLib"}, false, false, false, "BuildLib", EShell::kFileOpen, true},
    {"BothSwitchesAndAFile",
     {"/BuildLib", "scene.orv", "-Wizard"},
     true,
     true,
     false,
     "scene.orv",
     EShell::kFileOpen,
     true},
    {"TheFirstFileCounts", {"a.orv", "b.orv"}, false, false, false, "a.orv", EShell::kFileOpen, true},
    {"EmbeddingAnyCase", {"/embedding", "pic.orv"}, false, false, true, "pic.orv", EShell::kFileOpen, false},
    {"Embedding", {"-Embedding"}, false, false, true, "", EShell::kFileNew, false},
    {"Print", {"/p", "scene.orv"}, false, false, false, "scene.orv", EShell::kFilePrint, false},
    {"Unregister", {"/Unregserver"}, false, false, false, "", EShell::kAppUnregister, true},
    {"UnknownSwitchIgnored", {"/Nonsense", "-"}, false, false, false, "", EShell::kFileNew, true},
    {"AbsolutePathIsAFile", {"/tmp/scene.orv"}, false, false, false, "/tmp/scene.orv", EShell::kFileOpen, true},
    {"AbsolutePathAfterASwitch",
     {"/Wizard", "/home/me/Wizard.orv"},
     true,
     false,
     false,
     "/home/me/Wizard.orv",
     EShell::kFileOpen,
     true},
    // The desktop hands over file:// addresses (the recent-files list says "orvia %u").
    {"FileUri",
     {"file:///home/me/My%20Scene%C3%A9.orv"},
     false,
     false,
     false,
     "/home/me/My Scene\xC3\xA9.orv",
     EShell::kFileOpen,
     true},
    {"FileUriOfThisHost",
     {"/p", "FILE://localhost/tmp/a.orv"},
     false,
     false,
     false,
     "/tmp/a.orv",
     EShell::kFilePrint,
     false},
    {"FileUriOfAnotherHostStaysAsGiven",
     {"file://server/a.orv"},
     false,
     false,
     false,
     "file://server/a.orv",
     EShell::kFileOpen,
     true},
    {"OtherUrisStayAsGiven",
     {"https://example.org/a.orv"},
     false,
     false,
     false,
     "https://example.org/a.orv",
     EShell::kFileOpen,
     true},
};

// The row's name becomes the end of the test's name, as in Switches/CommandLine.Parses/BuildLib,
// so names must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Switches, CommandLine, ::testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(CommandLinePrintTo, TakesPrinterDriverAndPortAfterTheFile) {
    // Parameters after "/pt" are taken by position: the file, then printer, driver and port.
    // "extra" has no place left and must show up in neither result.
    const COrviaCommandLineInfo info({"/pt", "scene.orv", "Laser", "driver", "port", "extra"});
    EXPECT_EQ(int(info.GetShellCommand()), int(EShell::kFilePrintTo));
    EXPECT_EQ(info.GetFileName(), "scene.orv");
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(info.GetPrintTo(), (std::vector<std::string>{"Laser", "driver", "port"}));
}

TEST(CommandLineParse, StartsAfresh) {
    COrviaCommandLineInfo info({"/Wizard", "a.orv"});
    // The second Parse names neither "/Wizard" nor a file, so anything left from the constructor's
    // parameters would show in the checks below.
    info.Parse({"/BuildLib"});
    EXPECT_FALSE(info.IsWizardAuthoring());
    EXPECT_TRUE(info.IsLibraryBuilding());
    EXPECT_EQ(info.GetFileName(), "");
}

// "--version" and "--help" are answered with a text instead of the window; anything else,
// even a switch that looks like them, opens the window.
TEST(CommandLinePrinted, VersionAndHelpAreTextsOtherParametersAreNot) {
    const struct {
        std::vector<std::string> parameters;
        // Just the beginning of the text is compared, so the rest of the help can change without
        // touching this table.
        const char* starts;  // nullptr: the window opens
    } cases[] = {
        {{"--version"}, "Orvia "},
        {{"scene.orv", "--help"}, "Usage: orvia "},
        {{}, nullptr},
        {{"scene.orv"}, nullptr},
        {{"/version"}, nullptr},
        {{"--versions"}, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> text = COrviaCommandLineInfo::PrintedText(c.parameters);
        // Stops the test on a mismatch, so c.starts is not null wherever a text is compared below.
        // The message checks for an empty list first, because one case has no parameter 0 to
        // print.
        ASSERT_EQ(text.has_value(), c.starts != nullptr) << (c.parameters.empty() ? "" : c.parameters[0]);
        if (text) {
            // rfind with position 0 can match at the very start or not at all, which makes it a
            // prefix test.
            EXPECT_EQ(text->rfind(c.starts, 0), 0u) << *text;
        }
    }
    // The loop has already asserted that this input yields a text, so the optional can be
    // dereferenced. Here the whole text counts, including the final line break.
    EXPECT_EQ(*COrviaCommandLineInfo::PrintedText({"--version"}), std::string("Orvia ") + ORVIA_VERSION + "\n");
}

}  // namespace
