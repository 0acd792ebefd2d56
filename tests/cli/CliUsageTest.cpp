// Each command's option table, its help page and its section of the manual page name the same
// options, and show a value after each option that takes one and none after a switch: the
// three cannot drift apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "cli/CliHelp.h"
#include "cli/CliOptions.h"

namespace {

const std::string kManualPage =
    (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "desktop" / "man" / "orvia-cli.1")
        .string();

// Options every command takes, which no table lists.
const std::set<std::string> kEveryCommands = {"--help", "-h", "--quiet"};

// The options a text names: "--name" and "-x" standing alone ("OUT-0001.png", "3D-text" and
// "-texture1.png" name none).
std::set<std::string> Named(const std::string& text) {
    static const std::regex option(R"((^|[^\w-])(--[a-z][a-z0-9-]*|-[a-zA-Z])(?![\w.]))");
    std::set<std::string> named;
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
        if (!kEveryCommands.count((*it)[2]))
            named.insert((*it)[2]);
    return named;
}

std::set<std::string> Listed(const std::vector<COptionSpec>& table) {
    std::set<std::string> listed;
    for (const COptionSpec& spec : table)
        listed.insert(spec.name);
    return listed;
}

// Whether the text shows the option with a value after it somewhere ("--width W",
// "--passes 1|4", "-o OUT.json", "--format gif|png"), and whether it ever shows a
// placeholder after it ("--width W" but not "--transparent the backdrop").
bool ShownWithValue(const std::string& text, const std::string& name) {
    const std::regex valued("(^|[^\\w-])" + name + R"([ =]+([A-Z][A-Z0-9_./]*\b|[\w]+\|[\w|]+|\d+\b))");
    return std::regex_search(text, valued);
}
bool ShownWithPlaceholder(const std::string& text, const std::string& name) {
    const std::regex placeholder("(^|[^\\w-])" + name + R"([ =]+[A-Z][A-Z0-9_./]*\b)");
    return std::regex_search(text, placeholder);
}

// The manual page's section of a command (from its .SS line to the next section) as plain
// text: escapes, fonts, quotes and macro names taken out.
std::string ManualSection(const std::string& page, const std::string& command) {
    std::string plain;
    std::istringstream lines(page);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
        line = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
        line = std::regex_replace(line, std::regex("\""), "");
        if (line.rfind(".SS ", 0) == 0 || line.rfind(".SH ", 0) == 0) {
            inside = line.rfind(".SS " + command + " ", 0) == 0;
        }
        if (inside)
            plain += std::regex_replace(line, std::regex(R"(^\.[A-Z]+ ?)"), "") + "\n";
    }
    return plain;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CliUsage, TablesHelpPagesAndManualNameTheSameOptions) {
    const std::string manual = ReadFile(kManualPage);
    ASSERT_FALSE(manual.empty()) << kManualPage;
    for (const std::string& command : CliHelp::Commands()) {
        SCOPED_TRACE(command);
        // Its examples run other commands too.
        const std::string help =
            std::regex_replace(CliHelp::EnglishPage(command), std::regex(R"((^|\n) +orvia-cli [^\n]*)"), "");
        const std::string section = ManualSection(manual, command);
        ASSERT_FALSE(section.empty()) << "no section in the manual page";
        EXPECT_EQ(help.rfind("Usage: orvia-cli " + command + " ", 0), 0u);
        const std::set<std::string> listed = Listed(CliOptions::For(command));
        EXPECT_EQ(Named(help), listed) << "the help page";
        EXPECT_EQ(Named(section), listed) << "the manual page";
        for (const COptionSpec& spec : CliOptions::For(command)) {
            SCOPED_TRACE(spec.name);
            for (const auto& [where, text] : {std::pair{"the help page", help}, {"the manual page", section}}) {
                if (spec.takesValue)
                    EXPECT_TRUE(ShownWithValue(text, spec.name)) << where << " shows no value after it";
                else
                    EXPECT_FALSE(ShownWithPlaceholder(text, spec.name)) << where << " shows a value after a switch";
            }
        }
    }
}

// The overview and the manual list the commands that have a page, and each command runs and
// shows its own page.
TEST(CliUsage, EveryCommandHasItsPageInTheOverviewAndTheManual) {
    const std::string manual = ReadFile(kManualPage);
    std::set<std::string> sections;
    static const std::regex heading(R"(^\.SS "([a-z\\-]+) )");
    std::istringstream lines(manual);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch m; std::regex_search(line, m, heading))
            sections.insert(std::regex_replace(m[1].str(), std::regex(R"(\\-)"), "-"));
    const std::vector<std::string> commands = CliHelp::Commands();
    EXPECT_EQ(sections, std::set<std::string>(commands.begin(), commands.end()));
    const std::string overview = CliHelp::Overview();
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        EXPECT_NE(overview.find("\n  " + command + " "), std::string::npos);
        std::ostringstream out, err;
        EXPECT_EQ(OrviaCli::Run({command, "--help"}, out, err), 0);
        EXPECT_EQ(out.str(), CliHelp::ForCommand(command));
    }
}

// The checks find what drifts.
TEST(CliUsage, TheChecksFindPlantedDrift) {
    EXPECT_EQ(Named("  --width W  the size; OUT-0001.png, -texture1.png, 3D-text, -o OUT\n"),
              (std::set<std::string>{"--width", "-o"}));
    EXPECT_TRUE(ShownWithValue("[--passes 1|4]", "--passes"));
    EXPECT_TRUE(ShownWithValue("[--format gif|webp]", "--format"));
    EXPECT_FALSE(ShownWithValue("  --passes   anti-aliasing passes", "--passes"));
    EXPECT_TRUE(ShownWithPlaceholder("[--lossless N]", "--lossless"));
    EXPECT_FALSE(ShownWithPlaceholder("  --lossless        WebP: lossless frames", "--lossless"));
    const std::string page = ".SS \"a \\fIX\\fR\"\n.TP\n.BI \\-\\-width \" W\"\n.SS \"b\"\n.BI \\-\\-size \" N\"\n";
    EXPECT_EQ(Named(ManualSection(page, "a")), (std::set<std::string>{"--width"}));
    EXPECT_TRUE(ShownWithValue(ManualSection(page, "a"), "--width"));
}

}  // namespace
