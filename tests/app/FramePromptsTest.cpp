// Hint-line texts: a command's prompt up to its line break, built ones for the Tabs
// entries and the gallery buttons, and the frame's texts in the string table.
#include <gtest/gtest.h>

#include "app/FramePrompts.h"
#include "resources/strings/StringTable.h"

namespace {

// A table text holds the hint-line prompt, a line break and then the tooltip. FramePrompt returns
// the first part and FrameTooltip the second, so a text without a second part, such as that of
// 2985, gives an empty tooltip. The context matters only for entries whose text is built at run
// time.
TEST(FramePrompts, CommandShowsThePartBeforeTheLineBreak) {
    const CPromptContext none;
    EXPECT_EQ(FramePrompt(2839, none), "Export the current document to a graphic format");
    EXPECT_EQ(FramePrompt(1072, none), "Check to run the Startup Wizard when creating new scenes");
    EXPECT_EQ(FramePrompt(2985, none), "Create a wizard");
    EXPECT_EQ(FrameTooltip(3057), "Scene setup");
    EXPECT_EQ(FrameTooltip(2985), "");
    // The Tools panel's commands: their prompts are in the one table with the frame's.
    EXPECT_EQ(FramePrompt(116, none), "Click to select the Move tool");
    EXPECT_EQ(FrameTooltip(135), "Extrude tool");
}

TEST(FramePrompts, TabEntriesNameTheirTab) {
    CPromptContext context;
    // Tab entries are numbered from 2000 in the order of this list, so 2001 picks index 1,
    // "Color". With two names, 2002 is already past the end.
    context.tabNames = {"Bevel", "Color"};
    EXPECT_EQ(FramePrompt(2000, context), "Show or hide the Bevel tab");
    EXPECT_EQ(FramePrompt(2001, context), "Show or hide the Color tab");
    // An entry beyond the tabs gets the plain lookup, which holds nothing.
    EXPECT_EQ(FramePrompt(2002, context), "");
}

TEST(FramePrompts, GalleryButtonsFollowTheLibraryCategory) {
    if (StringTable::Load(640)[0] == '\0')
        GTEST_SKIP() << "the gallery's texts are not in the string table yet";
    struct CCase {
        int button;
        int base;
    };
    for (const CCase& c : {CCase{110, 640}, CCase{136, 650}, CCase{137, 645}}) {
        for (int category = 0; category < 5; ++category) {
            CPromptContext context;
            context.libraryCategory = category;
            EXPECT_EQ(FramePrompt(c.button, context), StringTable::HintPart(c.base + category));
        }
        CPromptContext outside;
        outside.libraryCategory = 5;
        EXPECT_EQ(FramePrompt(c.button, outside), StringTable::HintPart(c.button));
    }
    // The 3D Objects category's three, as the program words them.
    CPromptContext models;
    models.libraryCategory = 3;
    EXPECT_EQ(FramePrompt(110, models), "Add a new VRML object to the library");
    EXPECT_EQ(FramePrompt(136, models), "Rename the selected VRML object");
    EXPECT_EQ(FramePrompt(137, models), "Delete the selected VRML object");
}

TEST(FrameStrings, TextsWithFixedIds) {
    struct CCase {
        int id;
        const char* text;
    };
    const CCase cases[] = {
        {32, "&Undo %1\tCtrl+Z"},
        {33, "R&edo %1\tCtrl+E"},
        {36, "&Undo\tCtrl+Z"},
        {37, "R&edo\tCtrl+E"},
        {56, "Show or hide the %s tab"},
        {57, "Display/Hide the various tabs."},
        {58, "Display/Hide the various toolbars."},
        {129, "Progress bar\n"},
        {3037, "Update %1?"},
        {57344, "Orvia"},
        {122,
         "Temporarily display the current scene at full quality (anti-aliased render)\n"
         "Render Preview"},
        {130,
         "Set the scene window's aspect ratio to match that of the main window frame\n"
         "Scale to Frame"},
        {3056, "Change output quality settings and defaults\nRender quality"},
    };
    for (const CCase& c : cases)
        EXPECT_STREQ(StringTable::Load(c.id), c.text) << c.id;
    EXPECT_EQ(StringTable::Format(32, {"Move"}), "&Undo Move\tCtrl+Z");
    EXPECT_EQ(StringTable::Format(4090, {"75"}), "75% Complete");
}

}  // namespace
