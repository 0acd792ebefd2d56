// Routing: every command and enabling query goes to the first target, in the fixed order,
// that handles it.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "commands/CCommandRouter.h"
#include "tests/commands/CommandsTestSupport.h"

namespace {

// The expected order is spelled out here and not taken from the router, so a change of order there
// fails these tests. It must also match the numeric values of ECommandSlot, because At uses a
// slot's value as an index into targets that were created in this order.
constexpr std::array<ECommandSlot, kCommandSlotCount> kOrder = {
    ECommandSlot::kStudio, ECommandSlot::kText,     ECommandSlot::kProfile, ECommandSlot::kProperty,
    ECommandSlot::kMenu,   ECommandSlot::kColour,   ECommandSlot::kTool,    ECommandSlot::kLibrary,
    ECommandSlot::kView,   ECommandSlot::kDocument, ECommandSlot::kFrame,   ECommandSlot::kApplication,
};

constexpr int kCommand = 57643;

// One recording target per slot, all empty; each case maps the command in some of them.
struct CRouterWithTargets {
    CRouterWithTargets() {
        for (ECommandSlot slot : kOrder) {
            targets.push_back(std::make_unique<CRecordingTarget>());
            // The router gets a plain pointer while the vector keeps ownership. Each target is
            // allocated on its own, so the pointers stay valid when the vector grows.
            router.SetTarget(slot, targets.back().get());
        }
    }
    CRecordingTarget& At(ECommandSlot slot) { return *targets[size_t(slot)]; }

    CCommandRouter router;
    std::vector<std::unique_ptr<CRecordingTarget>> targets;
};

class CommandRouterTest : public ::testing::Test, public CRouterWithTargets {};

TEST_F(CommandRouterTest, CommandAndQueryGoToTheEarliestSlotThatHandlesThem) {
    // For each slot: a later slot handles the command too, and must not be reached.
    for (size_t first = 0; first + 1 < kOrder.size(); ++first) {
        SCOPED_TRACE(std::string(CCommandRouter::SlotName(kOrder[first])));
        // A new set of targets for each slot: a command mapped in an earlier round would otherwise
        // still win in this one.
        CRouterWithTargets fresh;
        CRecordingTarget& winner = fresh.At(kOrder[first]);
        // Only the winner enables the command, and its text carries the slot's index, such as
        // "&Undo 3". If a later target also had its say, the item would end up disabled or with
        // another text.
        winner.Handle(kCommand, true, "&Undo " + std::to_string(first));
        fresh.At(kOrder.back()).Handle(kCommand, false, "application");
        // In the last round, with first at 10, the next slot is also the last one, so the command
        // is mapped there twice. That does no harm, as neither entry may be reached.
        fresh.At(kOrder[first + 1]).Handle(kCommand, false, "next");

        CCmdUI ui(kCommand);
        EXPECT_TRUE(fresh.router.Update(ui));
        EXPECT_TRUE(ui.IsEnabled());
        EXPECT_EQ(ui.GetText().value_or(""), "&Undo " + std::to_string(first));
        EXPECT_EQ(fresh.router.FindHandler(kCommand), kOrder[first]);

        EXPECT_TRUE(fresh.router.Route(kCommand));
        // Exactly one entry: the update and the search for a handler above must not have run the
        // command.
        EXPECT_EQ(winner.ran, std::vector<int>{kCommand});
        EXPECT_TRUE(fresh.At(kOrder[first + 1]).ran.empty());
        EXPECT_TRUE(fresh.At(kOrder.back()).ran.empty());
    }
}

TEST_F(CommandRouterTest, UnhandledCommandIsDisabledAndGoesNowhere) {
    At(ECommandSlot::kView).Handle(1);
    CCmdUI ui(kCommand);
    // Enabled beforehand, so that the disabled state found afterwards can only be the work of
    // Update.
    ui.Enable(true);
    EXPECT_FALSE(router.Update(ui));
    EXPECT_FALSE(ui.IsEnabled());
    EXPECT_FALSE(router.Route(kCommand));
    EXPECT_FALSE(router.Execute(kCommand));
    EXPECT_FALSE(router.FindHandler(kCommand));
}

TEST_F(CommandRouterTest, HandlerWithoutStateIsEnabledAndKeepsTextAndCheckUnset) {
    // Map is called without a state function here, whereas Handle always supplies one, even if it
    // sets nothing.
    At(ECommandSlot::kDocument).Map(kCommand, [](int) {});
    CCmdUI ui(kCommand);
    EXPECT_TRUE(router.Update(ui));
    EXPECT_TRUE(ui.IsEnabled());
    EXPECT_FALSE(ui.GetText());
    EXPECT_FALSE(ui.GetCheck());
}

TEST_F(CommandRouterTest, ExecuteRunsOnlyEnabledCommands) {
    At(ECommandSlot::kMenu).Handle(kCommand, false);
    At(ECommandSlot::kMenu).Handle(kCommand + 1, true);
    // The target does handle this command, but its state says disabled, so Execute must refuse it
    // without running it.
    EXPECT_FALSE(router.Execute(kCommand));
    EXPECT_TRUE(router.Execute(kCommand + 1));
    EXPECT_EQ(At(ECommandSlot::kMenu).ran, std::vector<int>{kCommand + 1});
}

TEST_F(CommandRouterTest, EmptiedSlotIsSkipped) {
    At(ECommandSlot::kStudio).Handle(kCommand);
    At(ECommandSlot::kFrame).Handle(kCommand);
    // SetTarget hands back the target it replaces. That target still lives in the fixture with its
    // command mapped, so its empty record below shows that the router no longer asks it.
    EXPECT_EQ(router.SetTarget(ECommandSlot::kStudio, nullptr), &At(ECommandSlot::kStudio));
    EXPECT_TRUE(router.Route(kCommand));
    EXPECT_TRUE(At(ECommandSlot::kStudio).ran.empty());
    EXPECT_EQ(At(ECommandSlot::kFrame).ran, std::vector<int>{kCommand});
}

TEST(CommandRouterSlots, NamesFollowTheRoutingOrder) {
    const char* names[] = {"studio", "text",    "profile", "property", "menu",  "colour",
                           "tool",   "library", "view",    "document", "frame", "application"};
    for (size_t i = 0; i < kOrder.size(); ++i) {
        EXPECT_EQ(CCommandRouter::SlotName(kOrder[i]), names[i]);
        EXPECT_EQ(CCommandRouter::SlotFromName(names[i]), kOrder[i]);
    }
    // An unknown name gives an empty result, not a default slot.
    EXPECT_FALSE(CCommandRouter::SlotFromName("palette"));
}

TEST(CommandMap, RangesAndFirstEntryWin) {
    CCommandMap map;
    std::vector<int> ran;
    // Both ends belong to the range: 2009 is handled, while 1999 and 2010 are not.
    map.MapRange(
        2000, 2009, [&](int id) { ran.push_back(id); }, [](int id, CCmdUI& ui) { ui.SetCheck(id % 2 == 0); });
    // Mapped after the range that already covers 2005, so it must never run; a -1 in the record
    // would show that it did.
    map.Map(2005, [&](int) { ran.push_back(-1); });
    EXPECT_TRUE(map.OnCommand(2005));
    EXPECT_TRUE(map.OnCommand(2009));
    EXPECT_FALSE(map.OnCommand(2010));
    EXPECT_FALSE(map.OnCommand(1999));
    EXPECT_EQ(ran, (std::vector<int>{2005, 2009}));
    CCmdUI ui(2004);
    EXPECT_TRUE(map.OnUpdate(2004, ui));
    // 2004 is even, so the range's state function checks it.
    EXPECT_EQ(ui.GetCheck(), true);
}

}  // namespace
