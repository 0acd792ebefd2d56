// The undo stack on its own: groups, nesting, depth, the order entries are applied in, the
// opposite groups, names and menu texts. Entries here only log what they do.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/CUndoStack.h"
#include "document/undo/UndoNames.h"
#include "scene/C3DBase.h"
#include "tests/document/UndoTestSupport.h"

namespace {

using Log = std::vector<std::string>;

// Any document will do: these entries never call it.
IUndoDocument& NoDocument() {
    // Built on the first call and kept until the program ends, so the reference each entry hands
    // to its base class stays valid however long a stack holds the entry.
    static UndoTestSupport::CFakeUndoDocument document;
    return document;
}

// Logs "tag" when applied and returns an entry tagged "tag'" (and "tag''" after that), or
// nothing when made to fail. It may point at an object, so references can be followed.
class CLogEntry : public CUndoEntry {
public:
    // The log and the object are held by plain pointer and not owned. The log has to outlive every
    // entry that may still be applied.
    CLogEntry(Log& log, std::string tag, bool fails = false, const C3DBase* object = nullptr)
        : CUndoEntry(NoDocument()), m_log(&log), m_tag(std::move(tag)), m_fails(fails), m_object(object) {}

    // The tag is logged before the failure check, so a failing entry still shows that it was
    // reached. The opposite is made with fails set to false and keeps the object, so "a" gives
    // "a'" and then "a''", and references survive each move between the lists.
    std::unique_ptr<CUndoEntry> Apply() override {
        m_log->push_back(m_tag);
        if (m_fails)
            return nullptr;
        return std::make_unique<CLogEntry>(*m_log, m_tag + "'", false, m_object);
    }
    void CollectObjects(std::vector<const C3DBase*>& out) const override {
        if (m_object)
            out.push_back(m_object);
    }

private:
    Log* m_log;
    std::string m_tag;
    bool m_fails;
    const C3DBase* m_object;
};

// Gives each test a new stack and an empty log. Tests record through Record or Entry, then compare
// m_log with the expected order of application and UndoNames with the expected steps.
class UndoStackTest : public ::testing::Test {
protected:
    // One operation: a group of one entry per tag, named by nameId.
    void Record(const std::vector<std::string>& tags, int nameId = UndoName::kMove) {
        // The pair makes all tags one step. Every entry gets the same nameId, so the name of the
        // group does not depend on which entry comes first.
        m_stack.BeginUndo();
        for (const std::string& tag : tags)
            m_stack.AddUndo(Entry(tag), nameId);
        m_stack.EndUndo();
    }
    std::unique_ptr<CUndoEntry> Entry(const std::string& tag, bool fails = false) {
        return std::make_unique<CLogEntry>(m_log, tag, fails);
    }
    // Index 0 is the newest step, so the result reads newest first: recording Move and then Rotate
    // gives {"Rotate", "Move"}.
    std::vector<std::string> UndoNames() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < m_stack.GetUndoCount(); ++i)
            names.push_back(m_stack.GetUndoName(i));
        return names;
    }

    // Declared before the stack and therefore destroyed after it, because the entries in the stack
    // point at this log.
    Log m_log;
    CUndoStack m_stack;
};

TEST_F(UndoStackTest, ElevenOperationsKeepTheNewestTen) {
    int dropped = 0;
    m_stack.SetDroppedCallback([&] { ++dropped; });
    // Eleven different names, the oldest first.
    const int names[] = {UndoName::kMove,           UndoName::kRotate,    UndoName::kResize,     UndoName::kSceneMove,
                         UndoName::kCameraDistance, UndoName::kExtrude,   UndoName::kBold,       UndoName::kItalic,
                         UndoName::kShininess,      UndoName::kIntensity, UndoName::kColorChange};
    // The eleventh group pushes out the first, Move. That leaves Color Change at index 0 and
    // Rotate, the second recorded, at index 9.
    for (int id : names)
        Record({"x"}, id);
    // No test code has set a depth here, so ten is the limit the stack starts with.
    ASSERT_EQ(m_stack.GetUndoCount(), 10u);
    EXPECT_EQ(m_stack.GetUndoName(0), "Color Change");
    EXPECT_EQ(m_stack.GetUndoName(9), "Rotate");
    EXPECT_EQ(dropped, 1);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(m_stack.Undo());
    // The eleventh undo finds an empty list and returns false; the ten opposites are all on the
    // redo list.
    EXPECT_FALSE(m_stack.Undo());
    EXPECT_EQ(m_stack.GetRedoCount(), 10u);
}

TEST_F(UndoStackTest, AGroupWithoutEntriesLeavesBothListsAsTheyWere) {
    Record({"a"});
    Record({"b"});
    // Leaves one step on each list, so a change to either would show in the counts below.
    m_stack.Undo();
    // Opening and closing a group is not enough to forget the redo list; only a recorded entry
    // does that.
    m_stack.BeginUndo();
    m_stack.EndUndo();
    EXPECT_EQ(m_stack.GetUndoCount(), 1u);
    EXPECT_EQ(m_stack.GetRedoCount(), 1u);
}

TEST_F(UndoStackTest, RecordingAfterAnUndoForgetsTheRedoList) {
    int dropped = 0;
    m_stack.SetDroppedCallback([&] { ++dropped; });
    Record({"a"});
    Record({"b"});
    m_stack.Undo();
    m_stack.Undo();
    ASSERT_EQ(m_stack.GetRedoCount(), 2u);
    // Starts the count afresh, so that only the recording below is measured.
    dropped = 0;
    m_stack.BeginUndo();
    m_stack.AddUndo(Entry("c"), UndoName::kResize);
    // Forgotten as soon as the new entry is recorded, before its group closes.
    EXPECT_EQ(m_stack.GetRedoCount(), 0u);
    // Two redo steps went but the callback ran once: it reports that steps were dropped, not how
    // many.
    EXPECT_EQ(dropped, 1);
    m_stack.EndUndo();
    EXPECT_FALSE(m_stack.Redo());
    EXPECT_EQ(UndoNames(), std::vector<std::string>({"Resize"}));
}

TEST_F(UndoStackTest, NestedGroupsAreOneStepNamedAfterTheFirstNamedEntry) {
    m_stack.BeginUndo();
    // An entry with kNone leaves the group unnamed, so the name comes from entry 2. Rotate and
    // Move arrive later and do not replace it.
    m_stack.AddUndo(Entry("1"), UndoName::kNone);
    m_stack.BeginUndo();
    m_stack.AddUndo(Entry("2"), UndoName::kCameraDistance);
    m_stack.AddUndo(Entry("3"), UndoName::kRotate);
    m_stack.EndUndo();
    EXPECT_EQ(m_stack.GetUndoCount(), 0u) << "the outer group is still open";
    // The inner EndUndo only lowers the nesting from 2 to 1. The step appears when the count
    // reaches 0.
    EXPECT_EQ(m_stack.GetNesting(), 1);
    m_stack.AddUndo(Entry("4"), UndoName::kMove);
    m_stack.EndUndo();
    ASSERT_EQ(UndoNames(), std::vector<std::string>({"Camera Distance"}));

    // Undone newest first, redone in the order of recording.
    m_stack.Undo();
    EXPECT_EQ(m_log, Log({"4", "3", "2", "1"}));
    EXPECT_EQ(m_stack.GetRedoName(0), "Camera Distance");
    m_log.clear();
    m_stack.Redo();
    EXPECT_EQ(m_log, Log({"1'", "2'", "3'", "4'"}));
    m_log.clear();
    m_stack.Undo();
    // Each application runs through the group in the reverse of the previous order, so a second
    // undo is again newest first, now with the tags of the third generation.
    EXPECT_EQ(m_log, Log({"4''", "3''", "2''", "1''"}));
}

TEST_F(UndoStackTest, UndoAndRedoMoveGroupsBetweenTheLists) {
    Record({"a"}, UndoName::kMove);
    Record({"b"}, UndoName::kRotate);
    ASSERT_TRUE(m_stack.Undo());
    EXPECT_EQ(UndoNames(), std::vector<std::string>({"Move"}));
    EXPECT_EQ(m_stack.GetRedoName(0), "Rotate");
    ASSERT_TRUE(m_stack.Undo());
    // Redo index 0 is the step undone last, which is the next one to redo. Undoing Rotate and then
    // Move therefore puts Move in front.
    EXPECT_EQ(m_stack.GetRedoName(0), "Move");
    EXPECT_EQ(m_stack.GetRedoName(1), "Rotate");
    ASSERT_TRUE(m_stack.Redo());
    EXPECT_EQ(UndoNames(), std::vector<std::string>({"Move"}));
    EXPECT_EQ(m_log, Log({"b", "a", "a'"}));
}

TEST_F(UndoStackTest, AnEntryWithoutOppositeClearsTheOppositeList) {
    Record({"a"}, UndoName::kMove);
    m_stack.Undo();
    Record({"b"}, UndoName::kRotate);  // clears the redo list itself; fill it again
    Record({"c"}, UndoName::kResize);
    m_stack.Undo();
    // The one step here is the opposite of "c". It must be present, or the empty redo list at the
    // end would prove nothing.
    ASSERT_EQ(m_stack.GetRedoCount(), 1u);

    m_stack.BeginUndo();
    m_stack.AddUndo(Entry("ok"), UndoName::kBold);
    // Recorded last, so it is applied first. Its null result must not keep "ok" from being applied
    // after it.
    m_stack.AddUndo(Entry("broken", true), UndoName::kBold);
    m_stack.EndUndo();
    EXPECT_TRUE(m_stack.Undo());
    // Every entry was still applied; the redo list, new group included, is gone.
    EXPECT_EQ(m_log.back(), "ok");
    EXPECT_EQ(m_stack.GetRedoCount(), 0u);
    // Only the redo side is lost. The older step on the undo list stays and can still be undone.
    EXPECT_EQ(UndoNames(), std::vector<std::string>({"Rotate"}));
}

TEST_F(UndoStackTest, MenuTextsNameTheNextStepOrStandAlone) {
    EXPECT_FALSE(m_stack.CanUndo());
    // With nothing to undo, the text has no name and no space before the tab.
    EXPECT_EQ(m_stack.GetUndoMenuText(), "&Undo\tCtrl+Z");
    EXPECT_EQ(m_stack.GetRedoMenuText(), "R&edo\tCtrl+E");
    Record({"a"}, UndoName::kMove);
    EXPECT_TRUE(m_stack.CanUndo());
    EXPECT_EQ(m_stack.GetUndoMenuText(), "&Undo Move\tCtrl+Z");
    m_stack.Undo();
    EXPECT_EQ(m_stack.GetUndoMenuText(), "&Undo\tCtrl+Z");
    EXPECT_EQ(m_stack.GetRedoMenuText(), "R&edo Move\tCtrl+E");
}

TEST_F(UndoStackTest, NothingIsUndoneWhileAnOperationIsBeingRecorded) {
    Record({"a"});
    m_stack.BeginUndo();
    m_stack.AddUndo(Entry("b"), UndoName::kRotate);
    // The finished Move step is on the list, yet the open group blocks it as well. The empty log
    // below shows that the refused Undo applied nothing from either group.
    EXPECT_FALSE(m_stack.CanUndo());
    EXPECT_FALSE(m_stack.Undo());
    EXPECT_EQ(m_stack.GetUndoMenuText(), "&Undo\tCtrl+Z");
    EXPECT_TRUE(m_log.empty());
    m_stack.EndUndo();
    EXPECT_EQ(UndoNames(), std::vector<std::string>({"Rotate", "Move"}));
}

TEST_F(UndoStackTest, AnEntryAddedOutsideAGroupIsAStepOfItsOwn) {
    m_stack.AddUndo(Entry("a"), UndoName::kExtrude);
    m_stack.AddUndo(Entry("b"), UndoName::kResize);
    // AddUndo without BeginUndo leaves no group open, so the next entry starts a separate step.
    EXPECT_EQ(m_stack.GetNesting(), 0);
    EXPECT_EQ(UndoNames(), std::vector<std::string>({"Resize", "Extrude"}));
}

TEST_F(UndoStackTest, AnUnmatchedEndAndAnUnnamedGroupDoNoHarm) {
    // The nesting has to stay at 0. At -1, the next BeginUndo would only bring it back to 0 and
    // the groups would no longer balance.
    m_stack.EndUndo();
    EXPECT_EQ(m_stack.GetNesting(), 0);
    Record({"a"}, UndoName::kNone);
    EXPECT_EQ(m_stack.GetUndoName(0), "");
    // The space before the tab remains when a step exists but its name is empty, unlike the text
    // for an empty list.
    EXPECT_EQ(m_stack.GetUndoMenuText(), "&Undo \tCtrl+Z");
    // An index past the end gives an empty name instead of failing.
    EXPECT_EQ(m_stack.GetUndoName(5), "");
}

TEST_F(UndoStackTest, SetDepthTrimsBothListsFromTheOldestEnd) {
    for (const char* tag : {"1", "2", "3", "4", "5"})
        Record({tag}, UndoName::kMove);
    m_stack.Undo();
    m_stack.Undo();
    m_stack.Undo();
    // Now the undo list holds 2 and 1, and the redo list 3, 4 and 5, with 3 next. A depth of 2
    // drops only 5, the step undone first.
    m_stack.SetDepth(2);
    EXPECT_EQ(m_stack.GetUndoCount(), 2u);
    EXPECT_EQ(m_stack.GetRedoCount(), 2u);
    m_log.clear();
    m_stack.Redo();
    m_stack.Redo();
    EXPECT_FALSE(m_stack.Redo());
    // The redo list kept the groups undone last: 3, then 4.
    EXPECT_EQ(m_log, Log({"3'", "4'"}));
}

TEST_F(UndoStackTest, ClearForgetsEverythingButKeepsAnOpenGroupOpen) {
    Record({"a"});
    Record({"b"});
    m_stack.Undo();
    m_stack.BeginUndo();
    m_stack.AddUndo(Entry("c"), UndoName::kRotate);
    // The entry of the open group goes too, but the nesting stays at 1, so the caller's EndUndo
    // still has its match. It then closes an empty group, which adds no step.
    m_stack.Clear();
    EXPECT_EQ(m_stack.GetUndoCount(), 0u);
    EXPECT_EQ(m_stack.GetRedoCount(), 0u);
    EXPECT_EQ(m_stack.GetNesting(), 1);
    m_stack.EndUndo();
    EXPECT_EQ(m_stack.GetUndoCount(), 0u);
    EXPECT_TRUE(m_stack.ReferencedObjects().empty());
}

TEST_F(UndoStackTest, ReferencedObjectsCoverBothListsAndTheOpenGroup) {
    C3DBase undone, redone, open, forgotten;
    // Entry() passes no object, so these entries are built directly with the address of one.
    auto entry = [&](const C3DBase& o) { return std::make_unique<CLogEntry>(m_log, "e", false, &o); };
    auto holds = [&](const C3DBase& o) {
        const std::vector<const C3DBase*> objects = m_stack.ReferencedObjects();
        return std::find(objects.begin(), objects.end(), &o) != objects.end();
    };
    m_stack.AddUndo(entry(forgotten), UndoName::kMove);
    m_stack.Undo();
    m_stack.AddUndo(entry(undone), UndoName::kRotate);  // forgets the redo step of `forgotten`
    m_stack.AddUndo(entry(redone), UndoName::kResize);
    // Moves the step to the redo list. The opposite entry carries the same object, which is why
    // `redone` is still referenced.
    m_stack.Undo();
    EXPECT_TRUE(holds(undone));
    EXPECT_TRUE(holds(redone));
    EXPECT_FALSE(holds(forgotten));

    m_stack.BeginUndo();
    m_stack.AddUndo(entry(open), UndoName::kBold);  // forgets the redo step of `redone`
    EXPECT_TRUE(holds(open));
    EXPECT_TRUE(holds(undone));
    EXPECT_FALSE(holds(redone));
    m_stack.EndUndo();
}

}  // namespace
