// Copy, Cut and Paste without the desktop's clipboard: the formats an item offers, the
// pictures it renders, the enabling rules, and what each kind of paste does to the document
// (and that damaged data changes nothing).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "archive/CArchive.h"
#include "document/CClipboardPaste.h"
#include "document/COrviaSrvrItem.h"
#include "document/ClipboardFormats.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DCube.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"
#include "picture/PackedDib.h"
#include "picture/PictureReader.h"
#include "picture/PictureWriter.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/CTempDir.h"
#include "tests/support/TestFiles.h"

using DocumentTestSupport::CDocumentTest;
using DocumentTestSupport::StateOf;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// A w x h picture of one colour, as a file of that format.
std::vector<uint8_t> PictureFile(EPictureFormat format, int w, int h, uint8_t red) {
    CPicture picture;
    picture.Allocate(w, h, 24, 0);
    // Each step of three bytes is one 24-bit pixel. Only its first byte is set; the other two stay
    // at the 0 they were allocated with.
    for (size_t i = 0; i < picture.pixels.size(); i += 3)
        picture.pixels[i] = red;
    std::vector<uint8_t> bytes;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot be
    // used in a function that has a result. After a failure the caller gets whatever bytes there
    // are, and the test is already marked as failed.
    EXPECT_TRUE(PictureWriter::Encode(format, picture, 24, 96, bytes));
    return bytes;
}

CPictureInfo InfoOf(const std::vector<uint8_t>& bytes) {
    CPictureInfo info;
    EXPECT_TRUE(PictureReader::ReadInfoFromMemory(bytes.data(), bytes.size(), info));
    return info;
}

// Measures the object's bounding box, so the result follows its scale. The paste test uses it to
// check that a pasted solid has a largest side of 7.
float LargestSide(const C3DSceneObject& object) {
    C3DBox box;
    object.GetBoundingBox(box);
    const C3DVec size = box.max - box.min;
    return std::max({size.x, size.y, size.z});
}

// --- the formats' rules

TEST(ClipboardFormats, APastedLineIsTheFirstLineCutToThirtyCharacters) {
    const std::string forty(40, 'x');
    // 35 characters of two bytes each make 70 bytes. The limit counts characters, so 30 of them,
    // or 60 bytes, must remain; a cut at 30 bytes would leave only 15.
    std::string umlauts;
    for (int i = 0; i < 35; ++i)
        umlauts += "\xC3\xA4";  // a two-byte character
    // The line ends at the first CR, LF or zero byte, whichever comes first. The text with a zero
    // byte is built with its length, 5, since the constructor would otherwise stop at the zero and
    // leave nothing to cut. A text that starts with a line break gives an empty line; the second
    // line is not used instead.
    const struct {
        std::string text;
        std::string line;
    } cases[] = {
        {"Hello", "Hello"},
        {forty, std::string(30, 'x')},
        {std::string(30, 'y'), std::string(30, 'y')},
        {"first\r\nsecond", "first"},
        {"first\nsecond\nthird", "first"},
        {"first\rsecond", "first"},
        {std::string("ab\0cd", 5), "ab"},
        {"", ""},
        {"\nafter an empty line", ""},
        {umlauts, umlauts.substr(0, 60)},
        {"\xC4rger", "\xC3\x84rger"},  // Windows-1252 becomes UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardFormats::PasteLine(c.text), c.line) << c.text;
}

TEST(ClipboardFormats, ThePrivateFormatComesBeforeTextAndTextBeforeAPicture) {
    using EPasteKind = ClipboardFormats::EPasteKind;
    const struct {
        bool object, text, picture;
        EPasteKind kind;
    } cases[] = {
        {true, true, true, EPasteKind::kObject},     {true, false, false, EPasteKind::kObject},
        {false, true, true, EPasteKind::kText},      {false, false, true, EPasteKind::kPicture},
        {false, false, false, EPasteKind::kNothing},
    };
    // On a failure the three flags are printed as digits, so 011 means text and picture without an
    // object.
    for (const auto& c : cases)
        EXPECT_EQ(ClipboardFormats::ChoosePaste(c.object, c.text, c.picture), c.kind)
            << c.object << c.text << c.picture;
}

TEST(ClipboardFormats, ThePrivateFormatHoldsOneSceneObjectAndNothingElse) {
    // There is no fixture here, so the test sets up the scene library itself before it writes or
    // reads objects.
    InitSceneLibrary();
    C3DCube cube;
    cube.SetTranslation(C3DVec(1, 2, 3));
    std::vector<uint8_t> bytes = ClipboardFormats::WriteObject(cube);
    std::unique_ptr<C3DSceneObject> back = ClipboardFormats::ReadObject(bytes.data(), bytes.size());
    EXPECT_EQ(back->GetType(), kTypeCube);
    EXPECT_FLOAT_EQ(back->GetTransform().translation.y, 2);
    // Memory handed out in 4096-byte steps leaves bytes after the object.
    bytes.resize(4096, 0);
    EXPECT_EQ(ClipboardFormats::ReadObject(bytes.data(), bytes.size())->GetType(), kTypeCube);

    // Written afresh, because the earlier vector has been padded to 4096 bytes and half of it
    // would still contain the whole object.
    const std::vector<uint8_t> good = ClipboardFormats::WriteObject(cube);
    C3DSpotLight light;
    std::vector<uint8_t> nullTag;
    {
        CArchive ar(CArchive::kStore, nullTag);
        // A well-formed record that holds no object. Reading it has to throw like the damaged
        // ones, so that a caller never receives a null pointer.
        ar.WriteObject(nullptr);
    }
    // The first three are broken as data: empty, cut in half, and filled with one repeated byte.
    // The others are archives that read well but do not hold an object that can be pasted.
    const std::vector<std::vector<uint8_t>> damaged = {
        {},
        std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2)),
        std::vector<uint8_t>(300, 0xA5),
        ClipboardFormats::WriteObject(light),             // not a scene object
        ClipboardFormats::WriteObject(C3DSceneObject()),  // no object of any kind
        nullTag,
    };
    // One exception type for all of them, so a caller needs only one catch to turn down whatever
    // the clipboard contains.
    for (const auto& d : damaged)
        EXPECT_THROW(ClipboardFormats::ReadObject(d.data(), d.size()), CArchiveException) << d.size();
}

TEST(ClipboardFormats, APackedDibGetsItsFileHeader) {
    CPicture picture;
    picture.Allocate(7, 5, 24, 200);
    // A packed DIB starts directly with its info header. A BMP file has a file header in front of
    // that, which PictureFileBytes has to add before the reader can recognise the format.
    const std::vector<uint8_t> dib = PackedDib::FromPicture(picture, 24, 96);
    const std::vector<uint8_t> file = ClipboardFormats::PictureFileBytes(dib);
    const CPictureInfo info = InfoOf(file);
    EXPECT_EQ(info.format, EPictureFormat::kBmp);
    EXPECT_EQ(info.width, 7);
    EXPECT_EQ(info.height, 5);
    // A file passes as it is; a DIB header that does not hold together gives nothing.
    EXPECT_EQ(ClipboardFormats::PictureFileBytes(file), file);
    std::vector<uint8_t> badDepth = dib;
    // Byte 14 of the info header is the low byte of the bits per pixel, and 77 is not a depth that
    // a bitmap can have.
    badDepth[14] = 77;
    EXPECT_TRUE(ClipboardFormats::PictureFileBytes(badDepth).empty());
    // 20 bytes end in the middle of the info header, which is 40 bytes long or more, so the sizes
    // in it must not be relied on.
    EXPECT_TRUE(ClipboardFormats::PictureFileBytes(std::vector<uint8_t>(dib.begin(), dib.begin() + 20)).empty());
}

// --- copy

class ClipboardTest : public CDocumentTest {
protected:
    C3DText* AddText(const std::string& text) {
        // The text goes through the document, which leaves it selected: the copy test below gets
        // the text's data without selecting it first. The cast holds because AddText creates a
        // C3DText. The document keeps ownership of the object.
        return static_cast<C3DText*>(Doc().AddText(text, "Arial", 0, 0, false));
    }
    // Goes straight into the scene. Tests that need the cube selected, or need nothing selected,
    // say so themselves.
    C3DSceneObject* AddCube() { return Scene().AddObject(std::make_unique<C3DCube>()); }
};

TEST_F(ClipboardTest, CopyOfATextOffersTheObjectItsTextAndItsPicture) {
    AddText("Hi\rthere");
    COrviaSrvrItem item(Doc());
    const CClipboardData data = item.GetClipboardData(300);
    ASSERT_FALSE(data.object.empty());
    EXPECT_EQ(ClipboardFormats::ReadObject(data.object.data(), data.object.size())->GetType(), kTypeText);
    ASSERT_TRUE(data.text);
    // The object keeps its lines apart with CR, while the text offered to other programs uses LF.
    EXPECT_EQ(*data.text, "Hi\nthere");
    const CPictureInfo png = InfoOf(data.png), bmp = InfoOf(data.bmp);
    EXPECT_EQ(png.format, EPictureFormat::kPng);
    EXPECT_EQ(bmp.format, EPictureFormat::kBmp);
    for (const CPictureInfo& info : {png, bmp}) {
        // An object's picture comes out at 100 x 100 for the 300 asked for here, unlike the
        // picture of the whole scene, which takes the requested height as it is.
        EXPECT_EQ(info.width, 100);
        EXPECT_EQ(info.height, 100);
    }
    EXPECT_TRUE(png.alpha) << "the object's picture has a transparent background";
}

TEST_F(ClipboardTest, CopyWithoutASelectionOffersOnlyTheWholeScenesPicture) {
    AddCube();
    Scene().ClearSelection();
    // The extent and the viewport are both twice as wide as high, so they agree on the shape of
    // the picture.
    Doc().SetExtent({6000, 3000});
    Scene().SetViewportSize(400, 200);
    const CClipboardData data = COrviaSrvrItem(Doc()).GetClipboardData(150);
    EXPECT_TRUE(data.object.empty());
    EXPECT_FALSE(data.text);
    const CPictureInfo png = InfoOf(data.png);
    EXPECT_EQ(png.height, 150);
    // The expected width comes from the scene's own aspect ratio: at 2:1, a height of 150 gives a
    // width of 300. Rounding keeps a ratio slightly under 2 from losing a pixel.
    EXPECT_EQ(png.width, int(std::lround(150 * Scene().GetAspectRatio())));
    EXPECT_FALSE(png.alpha);
    EXPECT_EQ(InfoOf(data.bmp).width, png.width);
}

TEST_F(ClipboardTest, TheObjectsPictureIgnoresTheDocumentsBackdropAndPlacement) {
    std::vector<std::vector<uint8_t>> pictures;
    for (const C3DColour& backdrop : {C3DColour(0, 0, 0), C3DColour(1, 1, 1)}) {
        // A new document for each backdrop, so the two runs differ in the backdrop colour and in
        // nothing else.
        MakeDocument();
        C3DSceneObject* cube = AddCube();
        Scene().SelectObject(cube);
        Scene().SetBackgroundColour(backdrop);
        cube->SetScale(C3DVec(3, 3, 3));
        // The BMP is used because it is compared byte for byte below and then decoded to look at a
        // pixel.
        pictures.push_back(COrviaSrvrItem(Doc()).GetClipboardData(300).bmp);
    }
    ASSERT_FALSE(pictures[0].empty());
    EXPECT_EQ(pictures[0], pictures[1]);
    // Not all black: the cube is there.
    CPicture decoded;
    ASSERT_TRUE(PictureReader::LoadFromMemory(pictures[0].data(), pictures[0].size(), 24, decoded));
    // The picture is 100 x 100, so row 50 and column 50 are at its middle, where the cube stands.
    // With 3 bytes per pixel, column 50 starts at byte 150 of the row.
    const uint8_t* centre = decoded.Row(50) + 50 * 3;
    EXPECT_GT(centre[0] + centre[1] + centre[2], 30);
}

TEST_F(ClipboardTest, CopyAndCutAreDisabledInSpotlightMode) {
    Scene().SelectObject(AddCube());
    EXPECT_TRUE(ClipboardFormats::CanCopy(Scene()));
    EXPECT_TRUE(ClipboardFormats::CanCut(Scene()));
    EnterSpotlightMode(0);
    EXPECT_FALSE(ClipboardFormats::CanCopy(Scene()));
    EXPECT_FALSE(ClipboardFormats::CanCut(Scene()));
    // Here 0 turns the mode off, although EnterSpotlightMode was also called with 0 to turn it on;
    // the two arguments do not mean the same.
    Scene().SetSpotlightMode(0);
    Scene().ClearSelection();
    // Copy needs no selection, since it then offers the whole scene's picture. Cut does, because
    // it has to remove something.
    EXPECT_TRUE(ClipboardFormats::CanCopy(Scene()));
    EXPECT_FALSE(ClipboardFormats::CanCut(Scene())) << "nothing to cut";
}

// --- paste

TEST_F(ClipboardTest, APastedObjectStandsAtTheOriginAtTheStandardSize) {
    const struct {
        std::function<std::unique_ptr<C3DSceneObject>()> make;
        std::string undoName;
    } cases[] = {
        {[] { return std::make_unique<C3DCube>(); }, "Insert Cube"},
        {[] { return C3DText::CreateForInsert("Paste", "Arial"); }, "Insert Text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.undoName);
        std::unique_ptr<C3DSceneObject> source = c.make();
        source->BuildNodes();
        // Position, centre and scale are all set away from what a paste should give, so a value
        // carried over from the source shows in the checks below.
        source->SetTranslation(C3DVec(4, -3, 2));
        source->SetCenter(C3DVec(1, 1, 1));
        source->SetScale(C3DVec(5, 5, 5));
        CClipboardPaste paste(Doc());
        C3DSceneObject* pasted = paste.PasteObject(ClipboardFormats::WriteObject(*source));
        ASSERT_TRUE(pasted);
        EXPECT_EQ(Scene().GetSelectedObject(), pasted);
        const C3DTransform placed = pasted->GetTransform();
        // A text is then centred on its box, which moves it up or down only.
        EXPECT_FLOAT_EQ(placed.translation.x, 0);
        EXPECT_FLOAT_EQ(placed.translation.z, 0);
        // Centring a text on its box changes its height above the origin, so the exact position,
        // centre and size are checked for solids only.
        if (pasted->GetType() != kTypeText) {
            EXPECT_FLOAT_EQ(placed.translation.y, 0);
            EXPECT_FLOAT_EQ(placed.centre.x, 0);
            EXPECT_NEAR(LargestSide(*pasted), 7.0f, 0.001f);
        }
        // Sized anew from whatever scale it came with (a text keeps its depth).
        EXPECT_GT(std::fabs(placed.scale.x - 5.0f), 0.5f);
        EXPECT_FLOAT_EQ(placed.scale.y, placed.scale.x);
        EXPECT_FLOAT_EQ(placed.scale.z, pasted->GetType() == kTypeText ? 5.0f : placed.scale.x);
        EXPECT_TRUE(Doc().IsModified());
        // Index 0 is the latest step. A paste takes its name from the kind of object, as an
        // insertion does.
        EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), c.undoName);
        ASSERT_TRUE(Doc().Undo());
        EXPECT_FALSE(Scene().ContainsObject(pasted));
    }
}

TEST_F(ClipboardTest, PastedTextReplacesASelectedTextOrBecomesANewOne) {
    CClipboardPaste paste(Doc());
    ASSERT_TRUE(paste.PasteText("Fresh text that is longer than thirty characters\nsecond", "Arial"));
    ASSERT_EQ(Scene().GetObjects().size(), 1u);
    auto* text = static_cast<C3DText*>(Scene().GetObjects()[0].get());
    // "Fresh text that is longer than" is exactly 30 characters, so the cut falls just before the
    // space and "thirty".
    EXPECT_EQ(text->GetText(), "Fresh text that is longer than");
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Insert Text");

    Scene().SelectObject(text);
    ASSERT_TRUE(paste.PasteText("Short", "Arial"));
    // The selected text was changed in place: the count stays at one, and the pointer taken
    // earlier shows the new words.
    EXPECT_EQ(Scene().GetObjects().size(), 1u);
    EXPECT_EQ(text->GetText(), "Short");
    EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Edit Text");
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(text->GetText(), "Fresh text that is longer than");

    // Another object selected: a new text.
    Scene().SelectObject(AddCube());
    ASSERT_TRUE(paste.PasteText("Third", "Arial"));
    // The first text, the cube and the new text make three.
    EXPECT_EQ(Scene().GetObjects().size(), 3u);
}

TEST_F(ClipboardTest, APictureFromAnotherProgramBecomesTheBackdropInOneStep) {
    CPicture picture;
    // Only the packed DIB is made from this picture; the two files come from PictureFile. All
    // three are 9 x 4, so the same size checks serve for each.
    picture.Allocate(9, 4, 24, 90);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"png", PictureFile(EPictureFormat::kPng, 9, 4, 250)},
        {"bmp", PictureFile(EPictureFormat::kBmp, 9, 4, 250)},
        {"packed dib", PackedDib::FromPicture(picture, 24, 96)},
    };
    // One paste object serves all three rounds, and each pasted picture stays on the undo stack
    // for the checks after the loop.
    CClipboardPaste paste(Doc());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is taken before each paste, so the check below shows that setting the picture
        // and its file name together costs a single undo step.
        const size_t steps = Doc().GetUndoStack().GetUndoCount();
        ASSERT_TRUE(paste.PastePicture(c.bytes));
        ASSERT_TRUE(Scene().HasBackgroundImage());
        EXPECT_EQ(Scene().GetBackgroundImage()->Width(), 9);
        EXPECT_EQ(Scene().GetBackgroundImage()->Height(), 4);
        EXPECT_EQ(Doc().GetUndoStack().GetUndoCount(), steps + 1);
        EXPECT_EQ(Doc().GetUndoStack().GetUndoName(0), "Add Background Image");
        // The pasted bytes have no file of their own, so the paste writes one, and the scene then
        // names it as it would any background picture.
        EXPECT_TRUE(std::filesystem::exists(Scene().GetBackgroundFileName()));
    }
    // Undo puts the previous pasted picture back, then none.
    const std::string second = Scene().GetBackgroundFileName();
    ASSERT_TRUE(Doc().Undo());
    // Each paste must write a file of its own. If a new one replaced the file before it, undo
    // would bring back the old name with the wrong picture.
    EXPECT_NE(Scene().GetBackgroundFileName(), second);
    EXPECT_TRUE(Scene().HasBackgroundImage());
    ASSERT_TRUE(Doc().Undo());
    // Three pastes, three undos: after the last one the scene has no picture, as at the start.
    ASSERT_TRUE(Doc().Undo());
    EXPECT_FALSE(Scene().HasBackgroundImage());
    // The folder holds what the user copied from other programs, so other users of the machine
    // must have no rights to it at all.
    const std::string folder = paste.GetPictureFolder();
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::others_all,
              std::filesystem::perms::none);
}

TEST_F(ClipboardTest, DamagedDataEndsThePasteAndChangesNothing) {
    AddCube();
    Doc().SetModifiedFlag(false);
    // A BMP whose header claims 100000 x 100000 pixels.
    std::vector<uint8_t> huge = PictureFile(EPictureFormat::kBmp, 2, 2, 1);
    // A BMP file holds its width at byte 18 and its height at byte 22, lowest byte first. A0 86 01
    // followed by the 00 already there is 0x000186A0, or 100000.
    for (int at : {18, 22}) {
        huge[size_t(at)] = 0xA0;
        huge[size_t(at) + 1] = 0x86;
        huge[size_t(at) + 2] = 0x01;
    }
    const std::vector<uint8_t> png = PictureFile(EPictureFormat::kPng, 20, 20, 9);
    const std::vector<uint8_t> object = ClipboardFormats::WriteObject(C3DCube());
    // Taken after the set-up and before the first paste. It is compared once at the end, so it
    // covers all of the refused pastes together.
    const DocumentTestSupport::CDocumentState before = StateOf(Doc());
    CClipboardPaste paste(Doc());
    EXPECT_FALSE(paste.PasteObject({}));
    // Only the last 8 bytes are missing, so much of the object can be read before the fault
    // appears; even then nothing of it may reach the scene.
    EXPECT_FALSE(paste.PasteObject(std::vector<uint8_t>(object.begin(), object.end() - 8)));
    EXPECT_FALSE(paste.PasteObject(Bytes("plain words, not an archive")));
    // The first line is empty, and the paste must end there, not move on to the second.
    EXPECT_FALSE(paste.PasteText("\r\nsecond line only", "Arial"));
    EXPECT_FALSE(paste.PasteText("", "Arial"));
    EXPECT_FALSE(paste.PastePicture(huge));
    // 40 bytes include the PNG signature and the complete header chunk, 8 + 25 = 33 bytes. The
    // size can therefore be read, and the fault comes to light only when the pixels are wanted.
    EXPECT_FALSE(paste.PastePicture(std::vector<uint8_t>(png.begin(), png.begin() + 40)));
    // The signature is right for a GIF, but nothing follows it, so recognising the format must not
    // be enough for the paste to succeed.
    EXPECT_FALSE(paste.PastePicture(Bytes("GIF89a but nothing more")));
    EXPECT_TRUE(StateOf(Doc()) == before);
}

// The fuzzer's seeds for the private format are objects this program copied. They must stay
// readable; with ORVIA_WRITE_FUZZ_SEEDS set, this test writes them afresh.
TEST(ClipboardFuzzSeeds, TheSeedsAreObjectsPasteTakes) {
    InitSceneLibrary();
    const std::string folder =
        (std::filesystem::path(ORVIA_TEST_DATA_DIR).parent_path().parent_path() / "fuzz/seeds/clipboard_object")
            .string();
    const struct {
        const char* name;
        // A function and not an object, since each seed is made twice: once to be written and once
        // to compare its type.
        std::function<std::unique_ptr<C3DSceneObject>()> make;
    } seeds[] = {
        {"text", [] { return C3DText::CreateForInsert("Two\rlines", "Arial"); }},
        {"cube", [] { return std::make_unique<C3DCube>(); }},
    };
    const bool write = std::getenv("ORVIA_WRITE_FUZZ_SEEDS") != nullptr;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.name);
        const std::string path = folder + "/" + seed.name + ".bin";
        if (write) {
            std::filesystem::create_directories(folder);
            // The seed is written with the same call that Copy's private format is tested with, so
            // it is what a paste would really receive.
            WriteAll(path, ClipboardFormats::WriteObject(*seed.make()));
        }
        const std::vector<uint8_t> bytes = ReadAll(path);
        // Read from disk even when it has just been written. Only the kind of object is compared,
        // so an older seed passes for as long as it can be read.
        EXPECT_EQ(ClipboardFormats::ReadObject(bytes.data(), bytes.size())->GetType(), seed.make()->GetType());
    }
}

// --- the embedded picture

TEST_F(ClipboardTest, TheEmbeddedPictureFileHoldsTheDocumentAtItsResolution) {
    Doc().SetExtent({5080, 2540});
    // Extents are in hundredths of a millimetre, 2540 to the inch: 5080 x 2540 is 2 x 1 inches,
    // which at 96 dots per inch gives 192 x 96 pixels.
    Doc().SetEmbeddedResolution(96);
    Doc().SetEmbeddedAntiAlias(1);
    AddCube();
    CTempDir folder;
    const std::string document = folder.File("embedded.orv");
    const std::string picture = COrviaSrvrItem::PictureFilePath(document);
    EXPECT_EQ(picture, document + ".png");
    // The picture's path is the document's path with ".png" added, so embedded.orv and
    // embedded.orv.png lie side by side. The document file itself does not have to exist for this
    // call.
    ASSERT_TRUE(COrviaSrvrItem(Doc()).RenewPictureFile(picture));
    CPictureInfo info;
    ASSERT_TRUE(PictureReader::ReadInfo(picture, info));
    EXPECT_EQ(info.format, EPictureFormat::kPng);
    EXPECT_EQ(info.width, 192);
    EXPECT_EQ(info.height, 96);

    // An extent too large to draw is refused with a reason.
    Doc().SetExtent({5080000, 5080});
    std::string why;
    C3DBitmap bitmap(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    COrviaSrvrItem item(Doc());
    COrviaSrvrItem::CDrawRequest request = item.DocumentDrawRequest();
    // A fixed figure of 2 to the power of 40 bytes replaces the memory of the machine running the
    // test, so the outcome is the same everywhere. The extent is now 2000 inches wide, or 192000
    // pixels at 96 dots per inch.
    request.physicalMemory = uint64_t(1) << 40;
    EXPECT_FALSE(item.OnDraw(bitmap, request, &why));
    EXPECT_NE(why.find("would be"), std::string::npos) << why;
}

}  // namespace
