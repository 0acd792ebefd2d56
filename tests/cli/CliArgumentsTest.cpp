// Command arguments: option forms, refusals and colours.
#include <gtest/gtest.h>

#include "cli/CCliArguments.h"

namespace {

// Checks how a list of words is parsed into options and positional arguments, how numbers are held
// to a range, and how hex colours are read. The tests share one small option table, in which the
// flag says whether an option takes a value; each refusal has to arrive as a CUsageError.
const std::vector<COptionSpec> kOptions = {{"-o", true}, {"--width", true}, {"--bold", false}};

TEST(CliArguments, OptionsAnywhereInEitherForm) {
    const CCliArguments a =
        CCliArguments::Parse({"in.orv", "--width=640", "--bold", "-o", "out.png", "--", "--bold"}, kOptions);
    EXPECT_EQ(a.Positionals(), (std::vector<std::string>{"in.orv", "--bold"}));
    // The last two arguments are the range allowed and the second is the fallback: --height is not
    // given, so 7 comes back below.
    EXPECT_EQ(a.IntValue("--width", 0, 1, 3000), 640);
    EXPECT_EQ(a.Value("-o"), "out.png");
    EXPECT_TRUE(a.Has("--bold"));
    EXPECT_EQ(a.IntValue("--height", 7, 1, 3000), 7);
}

TEST(CliArguments, Refusals) {
    const std::vector<std::vector<std::string>> cases = {
        {"--nope"},
        {"-o"},
        {"--bold=1"},
        {"--width", "1", "--width", "2"},
    };
    for (const auto& args : cases)
        EXPECT_THROW(CCliArguments::Parse(args, kOptions), CUsageError) << args[0];
    // These parse without complaint; the error comes only when the value is asked for as a number
    // from 1 to 3000.
    const std::vector<std::string> badNumbers[] = {
        {"--width", "0"}, {"--width", "3001"}, {"--width", "12px"}, {"--width", ""}};
    for (const auto& args : badNumbers)
        EXPECT_THROW(CCliArguments::Parse(args, kOptions).IntValue("--width", 0, 1, 3000), CUsageError) << args[1];
    EXPECT_THROW(CCliArguments::Parse({"a", "b"}, kOptions).RequirePositionals(1, "x"), CUsageError);
    EXPECT_THROW(CCliArguments::Parse({}, kOptions).RequirePositionals(1, "x"), CUsageError);
}

TEST(CliArguments, HexColours) {
    const CRgbBytes c = ParseHexColour("--colour", "#FF8001");
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 128);
    EXPECT_EQ(c.b, 1);
    for (const char* bad : {"FF80", "FF80011", "GG0000", "-F0000", ""})
        EXPECT_THROW(ParseHexColour("--colour", bad), CUsageError) << bad;
}

}  // namespace
