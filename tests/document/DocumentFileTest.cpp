// Document files: what the program writes (checked with an independent compound-file
// reader), files of older versions built field by field, damaged files, and saves that fail.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "document/CCompoundFile.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DText.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/base/StorageTestSupport.h"
#include "tests/support/RunProgram.h"

// Takes a document through save, open and in-memory reads, and compares its state before and
// after. WriteContents and ReadContents deal with the bare stream, Save and OnOpenDocument with
// the compound file around it, and each test works at the level its question needs. OldStream
// writes earlier layouts with CStreamBuilder, while Int32At, PutInt32At and Find inspect or change
// single bytes of a finished stream. The fixtures build on each other: DocumentFileTest adds a
// filled document and a temporary folder, and DocumentDamageTest adds a valid stream and a state
// snapshot that failed reads are measured against.
extern char** environ;

using DocumentTestSupport::CDocumentTest;
using DocumentTestSupport::StateOf;
using StorageTestSupport::CScopedFileSizeLimit;

namespace {

// --- an independent reader

int32_t Int32At(const std::vector<uint8_t>& b, size_t at) {
    // Lowest byte first. Each byte is widened to uint32_t before it is shifted, because a plain
    // uint8_t becomes a signed int and a top byte of 0x80 or more would not fit after a shift by
    // 24.
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
                   uint32_t(b[at + 3]) << 24);
}

void PutInt32At(std::vector<uint8_t>& b, size_t at, int32_t v) {
    // Shifting the unsigned value keeps negative numbers well defined: -1 is stored as four 0xFF
    // bytes, which Int32At turns back into -1.
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
}

size_t Find(const std::vector<uint8_t>& b, const std::string& text) {
    // Gives the offset of the first match, so callers can reach neighbouring fields by fixed
    // distances from a class name.
    const auto at = std::search(b.begin(), b.end(), text.begin(), text.end());
    EXPECT_NE(at, b.end()) << text;
    return size_t(at - b.begin());
}

// --- streams of older versions, field by field

class CStreamBuilder {
public:
    // Each writer returns the builder, so a record can be written as one chain whose order is the
    // order of the bytes.
    CStreamBuilder& I(int32_t v) {
        m_ar.WriteInt32(v);
        return *this;
    }
    CStreamBuilder& U16(uint16_t v) {
        m_ar.WriteUInt16(v);
        return *this;
    }
    CStreamBuilder& F(float v) {
        m_ar.WriteFloat(v);
        return *this;
    }
    CStreamBuilder& V(float x, float y, float z) { return F(x).F(y).F(z); }
    CStreamBuilder& S(const std::string& s) {
        m_ar.WriteString(s);
        return *this;
    }
    CStreamBuilder& NewClass(const std::string& name) {
        // A class met for the first time is written as the tag 0xFFFF, schema 1, the name's length
        // in 16 bits and the name without a terminator. The schema therefore starts 4 bytes before
        // the name, which the "other schema" damage case relies on.
        U16(0xFFFF).U16(1).U16(uint16_t(name.size()));
        m_ar.WriteBytes(name.data(), name.size());
        return *this;
    }
    // The part every object starts with: version, transform, colour, flags, name.
    CStreamBuilder& Base(int32_t version, const C3DColour& colour = C3DColour(1, 1, 1)) {
        // The object carries its own version number besides those of the stream and the scene, so
        // OldStream has to pass the same version to each call.
        I(version);
        V(0, 0, 0).V(1, 1, 1).F(0).V(0, 0, 1).V(0, 0, 0);
        V(colour.r, colour.g, colour.b);
        return I(0).I(0).I(0).S("");
    }
    template <class T>
    CStreamBuilder& Record(T& record) {
        // The record's own Serialize does the writing, since m_ar is a storing archive; the
        // parameter is not const because the call may need a record it can change.
        record.Serialize(m_ar);
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    // Must stay declared before m_ar: members are initialised in order of declaration, and the
    // archive is constructed on this vector.
    std::vector<uint8_t> m_bytes;
    CArchive m_ar{CArchive::kStore, m_bytes};
};

// These values differ from what the version test expects when a field is absent (150 against 120,
// 97 against 96, 5 against 4, 1 against 2), so a field that was skipped cannot pass for one that
// was read.
constexpr int32_t kOldResolution = 150, kOldReservedResolution = 97;
constexpr int32_t kOldReservedLevel = 5, kOldAntiAlias = 1;
const CSceneExtent kOldExtent{3000, 2000};

// A document stream of `version` holding exactly the fields that version has: a 4 x 2
// preview, a scene with its own bounds, a telephoto camera at z 30, a floodlight stored at
// intensity 25 (and level 3 where levels are stored), two spotlights and one plain object.
std::vector<uint8_t> OldStream(int32_t version) {
    CStreamBuilder s;
    s.I(version);
    // Each gate names the last version without the field: version 8 goes straight from the version
    // number to the picture, version 9 has the item count between them.
    if (version > 8)
        s.I(0);
    C3DBitmap preview(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    preview.Create(4, 2, 24);
    s.Record(preview);

    // The scene starts with a version of its own, followed by its bounds, the camera, the
    // floodlight, the backdrop colour and the counted lights and objects. The order is the format:
    // one field too many or too few shifts all that follows.
    s.I(version).V(-4, -4, -4).V(4, 4, 4);
    s.Base(version).V(0, 0, 0).V(0, 0, -30).V(0, 0, 30).F(0).V(0, 0, -1).I(0);
    s.F(1).F(1).F(500).F(5).F(0.1f).I(C3DCamera::kLensTelephoto);
    s.Base(version).I(1).I(25).V(0, 0, -1);
    // Up to version 6 the floodlight has only its intensity of 25, and the reading test then
    // expects the dim level instead of the bright one.
    if (version > 6)
        s.I(C3DDirectionalLight::kLevelBright);
    s.V(0.25f, 0.5f, 0.75f);
    s.I(2);
    s.NewClass("C3DSpotLight").Base(version, C3DColour(1, 0, 1)).I(1).I(70).V(0, -1, 0).V(1, 2, 3).F(0.9f);
    // A class already written is referred to by 0x8000 plus its number, here 1 for C3DSpotLight,
    // the first class in the stream. Another class written ahead of the spotlights would change
    // that number.
    s.U16(0x8001).Base(version, C3DColour(0, 1, 1)).I(1).I(30).V(0, -1, 0).V(4, 5, 6).F(0.8f);
    s.I(1);
    s.NewClass("C3DSceneObject").Base(version);
    s.V(0.2f, 0.2f, 0.2f).V(0, 0, 0).V(0.1f, 0.2f, 0.3f).V(0, 0, 0).F(0.6f).F(0.25f);
    s.F(2).F(3).I(70).I(0);
    s.I(80);
    // Two gates inside the object record: version 10 is the first with the texture switch, version
    // 12 the first with the draw style.
    if (version > 9)
        s.I(1);
    if (version > 11)
        s.I(kDrawLines);
    s.U16(0).I(0).I(0);

    // The document's own trailing fields arrive in three steps. Version 2 ends with the scene,
    // version 3 adds the two resolutions, version 4 the extent, and version 6 the reserved level
    // and anti-aliasing.
    if (version > 2)
        s.I(kOldResolution).I(kOldReservedResolution);
    if (version > 3)
        s.I(kOldExtent.width).I(kOldExtent.height);
    if (version > 5)
        s.I(kOldReservedLevel).I(kOldAntiAlias);
    return s.Bytes();
}

class DocumentFileTest : public CDocumentTest {
protected:
    // A document worth saving: two texts, a moved camera, a backdrop colour, own settings.
    void Fill() {
        // The texts come first and second in the object list, which the round-trip test relies on
        // when it looks for "Two" at index 1. The blue of 0.3 set below is also the byte pattern
        // that the not-a-number case searches for.
        Doc().AddText("One", "Arial", 0, 0, false);
        Doc().AddText("Two", "Times New Roman", 0, 0, false);
        Scene().SetBackgroundColour(C3DColour(0.1f, 0.2f, 0.3f));
        Scene().SetLens(C3DCamera::kLensWideAngle);
        Doc().SetExtent({3000, 1500});
        Doc().SetEmbeddedResolution(200);
        Doc().SetEmbeddedAntiAlias(1);
    }

    CTempDir m_folder;
};

TEST_F(DocumentFileTest, ASavedDocumentIsOneContentsStreamThatAnotherReaderFinds) {
    const std::string python = PythonWithOlefile();
    ASSERT_FALSE(python.empty()) << "no python3 with the olefile module (scripts/install-deps installs it)";
    Fill();
    const std::string path = m_folder.File("scene.orv");
    ASSERT_TRUE(Doc().Save(path)) << "save";
    const std::string listing = m_folder.File("listing.txt"), contents = m_folder.File("contents.bin");
    // The script gets the document's path and two output paths; it leaves the entry names in the
    // listing and the stream's bytes in the contents file, so nothing of CCompoundFile takes part
    // in the check.
    ASSERT_EQ(RunProgram({python, "-c", StorageTestSupport::kOlefileScript, path, listing, contents}), 0);

    const std::vector<uint8_t> names = ReadAll(listing);
    EXPECT_EQ(std::string(names.begin(), names.end()), "stream Contents");
    const std::vector<uint8_t> stream = ReadAll(contents);
    // A fatal check, because the three header numbers at offsets 0, 4 and 8 are read without a
    // bounds check.
    ASSERT_GT(stream.size(), 16u);
    EXPECT_EQ(Int32At(stream, 0), 12);
    EXPECT_EQ(Int32At(stream, 4), 0) << "no OLE items";
    const int32_t jpegBytes = Int32At(stream, 8);
    // The picture's length is checked against the stream before it is used as an offset. With a
    // length of 1000 the picture fills bytes 12 to 1011, its end marker sits at 1010 and 1011, and
    // the scene starts at 1012.
    ASSERT_GT(jpegBytes, 4);
    ASSERT_LE(size_t(jpegBytes) + 12, stream.size());
    EXPECT_EQ(stream[12], 0xFF);
    EXPECT_EQ(stream[13], 0xD8) << "a JPEG image";
    EXPECT_EQ(stream[12 + size_t(jpegBytes) - 2], 0xFF);
    EXPECT_EQ(stream[12 + size_t(jpegBytes) - 1], 0xD9);
    // The scene record follows the picture: its version comes first.
    EXPECT_EQ(Int32At(stream, 12 + size_t(jpegBytes)), 12);
}

TEST_F(DocumentFileTest, SavingRendersThePreviewAtTheScenesShape) {
    const struct {
        int viewportWidth, viewportHeight;
        // The longer side becomes 150 and the other follows the viewport's shape: 640 x 480 gives
        // 150 * 480 / 640 = 112.5, which is expected as 112.
        int width, height;
    } cases[] = {{200, 200, 150, 150}, {300, 150, 150, 75}, {100, 200, 75, 150}, {640, 480, 150, 112}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.viewportWidth) + " x " + std::to_string(c.viewportHeight));
        MakeDocument();
        Scene().SetViewportSize(c.viewportWidth, c.viewportHeight);
        Scene().SetBackgroundColour(C3DColour(1, 0, 0));
        // Writing the contents is what renders the preview, so the viewport and the backdrop have
        // to be set before this call.
        const std::vector<uint8_t> stream = Doc().WriteContents();
        const C3DBitmap& preview = Doc().GetPreviewPicture();
        ASSERT_EQ(preview.Width(), c.width);
        ASSERT_EQ(preview.Height(), c.height);
        // An empty scene shows its backdrop colour (blue, green, red in memory).
        const uint8_t* corner = preview.Picture().RowFromTop(0);
        // Pure red would be 0, 0, 255 in this byte order; the limits leave a margin of 15 per
        // channel.
        EXPECT_LT(corner[0], 16);
        EXPECT_LT(corner[1], 16);
        EXPECT_GT(corner[2], 239);
        // The file holds that picture.
        MakeDocument();
        // A document made afresh has not rendered this picture, so the size can only come from the
        // stream. The picture is fetched again below instead of through the reference taken before
        // MakeDocument.
        ASSERT_TRUE(Doc().ReadContents(stream.data(), stream.size()));
        EXPECT_EQ(Doc().GetPreviewPicture().Width(), c.width);
        EXPECT_EQ(Doc().GetPreviewPicture().Height(), c.height);
    }
}

TEST_F(DocumentFileTest, SavingAndOpeningGivesBackTheSameDocument) {
    Fill();
    const std::string path = m_folder.File("scene.orv");
    ASSERT_TRUE(Doc().Save(path));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().GetPathName(), path);
    EXPECT_EQ(m_frame.recent, std::vector<std::string>({path}));
    EXPECT_EQ(m_view.titles, 1);
    const DocumentTestSupport::CDocumentState saved = StateOf(Doc());

    MakeDocument();
    // This text must be gone after opening: a reader that added to the document instead of
    // replacing it would leave three objects, not two, and an undo step.
    Doc().AddText("Discarded", "Arial", 0, 0, false);
    const CDocumentResult opened = Doc().OnOpenDocument(path);
    ASSERT_TRUE(opened) << opened.message;
    DocumentTestSupport::CDocumentState read = StateOf(Doc());
    // Comparing the serialised scene covers every field the scene writes, so the checks below can
    // keep to the document's own settings and to state that is not stored.
    EXPECT_EQ(read.sceneRecord, saved.sceneRecord);
    EXPECT_EQ(read.extent, CSceneExtent({3000, 1500}));
    EXPECT_EQ(read.resolution, 200);
    EXPECT_EQ(read.antiAlias, 1);
    EXPECT_EQ(read.version, 12);
    EXPECT_EQ(read.undo, 0u) << "the history is not part of the file";
    EXPECT_FALSE(read.modified);
    EXPECT_EQ(read.path, path);
    ASSERT_EQ(Scene().GetObjects().size(), 2u);
    EXPECT_EQ(static_cast<C3DText*>(Scene().GetObjects()[1].get())->GetText(), "Two");
    EXPECT_TRUE(Scene().GetObjects()[0]->IsBuilt()) << "the renderer built what was read";
    EXPECT_EQ(Doc().GetRenderer().GetScene(), &Scene());
}

TEST_F(DocumentFileTest, DocumentsOfOlderVersionsReadTheFieldsTheyHave) {
    // Every version, so each gate is met both at its first version and at the one before.
    for (int32_t version = 1; version <= COrviaDoc::kFileVersion; ++version) {
        SCOPED_TRACE(version);
        MakeDocument();
        // Values a field missing from the file must leave alone.
        Doc().SetExtent({3000, 6000});
        Doc().SetEmbeddedResolution(120);
        Doc().SetEmbeddedAntiAlias(2);
        // Leaves an undo step behind, so the later count of 0 shows that reading clears the
        // history.
        Doc().AddText("History", "Arial", 0, 0, false);
        const std::vector<uint8_t> stream = OldStream(version);
        const CDocumentResult read = Doc().ReadContents(stream.data(), stream.size());
        ASSERT_TRUE(read) << read.message;

        EXPECT_EQ(Doc().GetVersion(), version);
        EXPECT_EQ(Doc().GetPreviewPicture().Width(), 4);
        EXPECT_EQ(Doc().GetPreviewPicture().Height(), 2);
        // The fallbacks are of two kinds: 120, 2 and 3000 x 6000 were set above, while 96 and 4
        // are values the document already holds without being told.
        EXPECT_EQ(Doc().GetEmbeddedResolution(), version > 2 ? kOldResolution : 120);
        EXPECT_EQ(Doc().GetReservedResolution(), version > 2 ? kOldReservedResolution : 96);
        EXPECT_EQ(Doc().GetExtent(), version > 3 ? kOldExtent : CSceneExtent({3000, 6000}));
        EXPECT_EQ(Doc().GetReservedLevel(), version > 5 ? kOldReservedLevel : 4);
        EXPECT_EQ(Doc().GetEmbeddedAntiAlias(), version > 5 ? kOldAntiAlias : 2);
        EXPECT_EQ(Doc().GetUndoStack().GetUndoCount(), 0u);

        EXPECT_EQ(Scene().GetVersion(), version);
        EXPECT_EQ(Scene().GetBounds(), C3DBox(C3DVec(-4, -4, -4), C3DVec(4, 4, 4)));
        EXPECT_EQ(Scene().GetCamera()->GetPosition(), C3DVec(0, 0, 30));
        EXPECT_EQ(Scene().GetCamera()->GetLens(), C3DCamera::kLensTelephoto);
        const int level = version > 6 ? C3DDirectionalLight::kLevelBright : C3DDirectionalLight::kLevelDim;
        EXPECT_EQ(Scene().GetFloodlight()->GetLevel(), level);
        EXPECT_EQ(Scene().GetBackgroundColour(), C3DColour(0.25f, 0.5f, 0.75f));
        ASSERT_EQ(Scene().GetLights().size(), 2u);
        EXPECT_EQ(Scene().GetLights()[0]->GetColour(), C3DColour(1, 0, 1));
        EXPECT_EQ(Scene().GetLights()[0]->GetIntensity(), 70);
        // The second light is the one written with the back reference, so its location shows that
        // the reference was resolved and that the first light's fields were consumed exactly.
        EXPECT_EQ(Scene().GetLights()[1]->GetLocation(), C3DVec(4, 5, 6));
        ASSERT_EQ(Scene().GetObjects().size(), 1u);
        const C3DSceneObject& object = *Scene().GetObjects()[0];
        EXPECT_EQ(object.GetMaterial().diffuse, C3DColour(0.1f, 0.2f, 0.3f));
        EXPECT_EQ(object.GetComplexity(), 80);
        EXPECT_EQ(object.GetTextureOn(), version > 9 ? 1 : 0);
        // By now reading has passed the gated texture switch and draw style, so an object of
        // version 11 must come out textured but still filled.
        EXPECT_EQ(object.GetDrawStyle(), version > 11 ? int(kDrawLines) : int(kDrawFilled));
        EXPECT_TRUE(object.IsBuilt());
    }
}

// A document with contents and history, and its state, that a failed open must keep.
class DocumentDamageTest : public DocumentFileTest {
protected:
    // The order matters. The valid stream is taken while the document has two texts, and the path
    // and a third text come after it, so a read that wrongly took effect would differ from the
    // snapshot in objects, history and path.
    void SetUp() override {
        DocumentFileTest::SetUp();
        Fill();
        m_valid = Doc().WriteContents();
        Doc().SetPathName(m_folder.File("open.orv"), false);
        Doc().AddText("Unsaved", "Arial", 0, 0, false);
        m_before = StateOf(Doc());
    }

    void ExpectUnchanged() {
        const DocumentTestSupport::CDocumentState after = StateOf(Doc());
        // The whole state is compared first; the single fields after it only make a failure say
        // which part changed.
        EXPECT_TRUE(after == m_before);
        EXPECT_EQ(after.sceneRecord, m_before.sceneRecord);
        EXPECT_EQ(after.undo, m_before.undo);
        EXPECT_EQ(after.path, m_before.path);
    }

    std::vector<uint8_t> m_valid;
    DocumentTestSupport::CDocumentState m_before;
};

TEST_F(DocumentDamageTest, ADamagedFileFailsWithAReasonAndLeavesTheDocumentAsItWas) {
    // Each change works on a fresh copy of the valid stream, so damage does not pile up from case
    // to case. The result is wrapped in a sound compound file, which leaves the contents as the
    // only thing wrong.
    auto patched = [this](const std::function<void(std::vector<uint8_t>&)>& change) {
        std::vector<uint8_t> bytes = m_valid;
        change(bytes);
        return CCompoundFile::WriteToMemory({{"Contents", bytes}});
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> file;  // empty: no file at all
        const char* reason;
    };
    std::vector<uint8_t> truncated = m_valid;
    // Half the stream keeps a valid header, so the reader gets under way before it runs out of
    // bytes.
    truncated.resize(truncated.size() / 2);
    const Case cases[] = {
        {"no such file", {}, "cannot be read"},
        {"not a compound file", StorageTestSupport::Text("plain text, not a scene"), "not an Orvia scene"},
        {"no Contents stream", CCompoundFile::WriteToMemory({{"Other", m_valid}}), "not an Orvia scene"},
        {"stream ends early", CCompoundFile::WriteToMemory({{"Contents", truncated}}), "damaged"},
        {"empty stream", CCompoundFile::WriteToMemory({{"Contents", {}}}), "damaged"},
        {"unknown class", patched([](std::vector<uint8_t>& b) { b[Find(b, "C3DSpotLight") + 11] = 'X'; }), "damaged"},
        {"other schema", patched([](std::vector<uint8_t>& b) { b[Find(b, "C3DSpotLight") - 4] = 2; }), "damaged"},
        {"embedded OLE items", patched([](std::vector<uint8_t>& b) { PutInt32At(b, 4, 1); }), "embedded"},
        {"negative item count", patched([](std::vector<uint8_t>& b) { PutInt32At(b, 4, -1); }), "embedded"},
        {"newer version", patched([](std::vector<uint8_t>& b) { PutInt32At(b, 0, 13); }), "newer version"},
        {"version 0", patched([](std::vector<uint8_t>& b) { PutInt32At(b, 0, 0); }), "damaged"},
        {"a value that is not a number", patched([](std::vector<uint8_t>& b) {
             // The backdrop colour's blue, 0.3, made a NaN.
             const uint8_t blue[] = {0x9A, 0x99, 0x99, 0x3E}, nan[] = {0x00, 0x00, 0xC0, 0x7F};
             // 0.3f is 0x3E99999A, stored lowest byte first as 9A 99 99 3E. The replacement
             // 0x7FC00000 is a quiet NaN of the same length, so the framing holds and only the
             // value is wrong.
             auto at = std::search(b.begin(), b.end(), std::begin(blue), std::end(blue));
             ASSERT_NE(at, b.end());
             std::copy(std::begin(nan), std::end(nan), at);
         }),
         "not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A file name of its own for each case, so "no such file" does not find one written by an
        // earlier case and the path in the message belongs to this one.
        const std::string path = m_folder.File(std::string(c.name) + ".orv");
        if (!c.file.empty())
            WriteAll(path, c.file);
        const CDocumentResult result = Doc().OnOpenDocument(path);
        EXPECT_FALSE(result);
        EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
        ExpectUnchanged();
        // The wait started for opening must also be ended on the failing path.
        EXPECT_EQ(m_frame.waitDepth, 0);
    }
}

// A picture whose block is framed soundly but does not decode is left out; the rest of the
// document is read and the user is told once. An undamaged document carries no warning.
TEST_F(DocumentDamageTest, ADamagedPictureIsLeftOutAndTheRestIsRead) {
    // The undamaged stream is read first, which proves that it gives no warning and provides the
    // scene record the damaged one has to match.
    const CDocumentResult sound = Doc().ReadContents(m_valid.data(), m_valid.size());
    ASSERT_TRUE(sound) << sound.message;
    EXPECT_EQ(sound.warning, "");
    const DocumentTestSupport::CDocumentState whole = StateOf(Doc());
    ASSERT_TRUE(Doc().GetPreviewPicture().IsLoaded());

    std::vector<uint8_t> damaged = m_valid;
    ASSERT_EQ(damaged[12], 0xFF);  // the preview's JPEG starts after version, items and count
    // Overwrites the JPEG's start marker FF D8 but leaves the byte count at offset 8 alone. The
    // reader can therefore step over the block and find the scene where it expects it.
    damaged[12] = damaged[13] = 'X';
    const std::string path = m_folder.File("damaged picture.orv");
    WriteAll(path, CCompoundFile::WriteToMemory({{"Contents", damaged}}));
    const CDocumentResult opened = Doc().OnOpenDocument(path);
    ASSERT_TRUE(opened) << opened.message;
    EXPECT_NE(opened.warning.find("left out"), std::string::npos) << opened.warning;
    EXPECT_FALSE(Doc().GetPreviewPicture().IsLoaded());
    EXPECT_EQ(StateOf(Doc()).sceneRecord, whole.sceneRecord);
    EXPECT_EQ(Doc().GetPathName(), path);
}

TEST_F(DocumentDamageTest, AStreamCutAnywhereFailsCleanly) {
    ASSERT_TRUE(Doc().ReadContents(m_valid.data(), m_valid.size())) << "the whole stream reads";
    // The successful read has just replaced the document, so the snapshot from SetUp no longer
    // applies and is taken again.
    m_before = StateOf(Doc());
    for (size_t size = 0; size < m_valid.size(); ++size) {
        // The copy holds exactly `size` bytes, so a read beyond the end leaves the buffer instead
        // of landing on the rest of the valid stream.
        const std::vector<uint8_t> cut(m_valid.begin(), m_valid.begin() + std::ptrdiff_t(size));
        const CDocumentResult result = Doc().ReadContents(cut.data(), cut.size());
        if (result) {
            // Only the trailing fields of older versions may be missing without harm, and
            // the current version has them all.
            ADD_FAILURE() << "a stream of " << size << " of " << m_valid.size() << " bytes was read";
            // Stops at the first cut that reads, since the document has then changed and the
            // comparison after the loop would mean nothing.
            return;
        }
    }
    ExpectUnchanged();
}

// The message names the file, says the old one is kept, and gives the reason.
TEST_F(DocumentFileTest, AFailedSaveReportsItWithTheReasonAndKeepsTheOldFile) {
    Fill();
    // The size limit in the second case is 1024 bytes, so the contents must be well above that or
    // the save would succeed.
    ASSERT_GT(Doc().WriteContents().size(), 2048u);
    const std::vector<uint8_t> oldBytes = StorageTestSupport::Text("the previous document");
    struct Case {
        const char* name;
        // Prepares the failure and returns the path to save to. A limit is handed out through the
        // parameter because it has to outlive this call and still be in force during Save.
        std::function<std::string(std::unique_ptr<CScopedFileSizeLimit>&)> arrange;
        std::string reason;
    };
    const Case cases[] = {
        // A device is written straight, so /dev/full fails as a full disc does.
        {"the disc is full", [&](std::unique_ptr<CScopedFileSizeLimit>&) { return std::string("/dev/full"); },
         std::strerror(ENOSPC)},
        {"the file grows too large",
         [&](std::unique_ptr<CScopedFileSizeLimit>& limit) {
             limit = std::make_unique<CScopedFileSizeLimit>(1024);
             return m_folder.File("doc.orv");
         },
         std::strerror(EFBIG)},
        {"the name is a folder",
         [&](std::unique_ptr<CScopedFileSizeLimit>&) {
             std::filesystem::create_directory(m_folder.File("taken"));
             return m_folder.File("taken");
         },
         "it is a folder"},
        {"the folder is gone", [&](std::unique_ptr<CScopedFileSizeLimit>&) { return m_folder.File("gone/doc.orv"); },
         std::strerror(ENOENT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteAll(m_folder.File("doc.orv"), oldBytes);
        // Set on each round, so the check after the save shows that a failure does not clear the
        // flag.
        Doc().SetModifiedFlag(true);
        const std::string pathBefore = Doc().GetPathName();
        std::unique_ptr<CScopedFileSizeLimit> limit;
        const std::string target = c.arrange(limit);
        const CDocumentResult result = Doc().Save(target);
        // Lifted straight after the save, so the limit covers nothing but the call under test.
        limit.reset();
        EXPECT_FALSE(result);
        EXPECT_NE(result.message.find(target), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("left as it was"), std::string::npos) << result.message;
        // The closing full stop is part of the match, so the reason has to be the whole
        // explanation and not the start of a longer one.
        EXPECT_NE(result.message.find("The file cannot be written: " + c.reason + "."), std::string::npos)
            << result.message;
        // Only the size-limit case aims at doc.orv itself; there the old bytes must survive a
        // write that broke off. In the other cases the file must simply not be touched.
        EXPECT_EQ(ReadAll(m_folder.File("doc.orv")), oldBytes);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_EQ(Doc().GetPathName(), pathBefore);
        EXPECT_TRUE(m_frame.recent.empty());
        EXPECT_EQ(m_view.titles, 0);
    }
    // "taken" is the folder the third case created. Any other entry would be a partly written file
    // that a failed save did not remove.
    std::set<std::string> entries = m_folder.Entries();
    EXPECT_EQ(entries, std::set<std::string>({"doc.orv", "taken"})) << "no file left behind";
}

}  // namespace
