/*
 * Writes small model files into a temporary folder and checks which ones the import accepts, and
 * that a refusal carries a usable reason. Most cases go through the full import, so the check and
 * the reader behind it are tested together; the one on the number of includes asks the check
 * alone. Harmful models are paired with similar sound ones, so that a check that refuses too much
 * fails as well. Each test starts with its own folder and two FIFOs in it.
 */
#include <gtest/gtest.h>

#include <Inventor/SoOutput.h>
#include <Inventor/actions/SoWriteAction.h>
#include <Inventor/nodes/SoCube.h>
#include <Inventor/nodes/SoSeparator.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/CTempDir.h"
#include "scene/C3DScene.h"
#include "scene/C3DVRML.h"
#include "scene/CNodeRef.h"
#include "scene/ModelCheck.h"
#include "scene/SceneLibrary.h"

namespace {
namespace fs = std::filesystem;

// The header line decides which syntax the rest of the file is read in, so each model text starts
// with one of these two unless a bad header is the point of the case.
const char kVrml[] = "#VRML V2.0 utf8\n";
const char kInventor[] = "#Inventor V2.1 ascii\n";
const char kBox[] = "Shape { geometry Box { size 4 4 4 } }\n";

std::string Repeat(const std::string& s, int n) {
    std::string all;
    for (int i = 0; i < n; ++i)
        all += s;
    return all;
}

// `levels` groups inside each other around `inner`.
std::string Nested(int levels, const std::string& inner) {
    // Each level opens one brace and one bracket, and the tail closes them in reverse order.
    // Nested(2, x) therefore puts x inside four open brackets.
    return Repeat("Group { children [\n", levels) + inner + Repeat("] }\n", levels);
}

// Gives each test a fresh folder, so that files left by one test cannot be found as includes by
// another.
class ModelCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Inventor nodes can only be made after the library is initialised, and one test builds a
        // scene graph itself.
        InitSceneLibrary();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(m_temp.IsValid());
        m_dir = m_temp.Path();
        // Opening a FIFO for reading blocks until something opens it for writing. Nothing here
        // does, so a check that opened one instead of looking at its file type would hang the
        // test.
        ASSERT_EQ(::mkfifo((m_dir / "pipe.wrl").c_str(), 0600), 0);
        ASSERT_EQ(::mkfifo((m_dir / "pipe.png").c_str(), 0600), 0);
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes as given, an existing file is replaced, and the stream
        // closes on return, so the model is complete before it is imported.
        std::ofstream out(m_dir / name, std::ios::binary);
        out << text;
    }
    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    CTempDir m_temp;
    fs::path m_dir;
};

// Each model comes with the files it includes. The reader would crash on the loops and the
// deep nesting, and wait for ever on the FIFOs; every one of them is refused with its reason
// instead, and sound includes still read.
TEST_F(ModelCheckTest, HarmfulModelsAreRefusedWithTheirReason) {
    // Some cases depend on their numbers. Two files of 300 levels each are refused although 497
    // levels in one file pass, so depth must add up across includes. A box included twice is no
    // loop, because it never includes itself. For the 1 MB first line, only 15 characters of the
    // header are taken, which drops its line break and lets the x's continue the same line.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, std::string>> files;  // the model first
        int result;
        const char* says;  // part of the message; empty for a model that reads
    } cases[] = {
        {"VRML Inline of itself",
         {{"self.wrl", std::string(kVrml) + "Inline { url \"self.wrl\" }\n"}},
         C3DVRML::kImportRefused,
         "includes itself"},
        {"Inventor File loop of two",
         {{"a.iv", std::string(kInventor) + "Separator { File { name \"b.iv\" } }\n"},
          {"b.iv", std::string(kInventor) + "Separator { Cube {} File { name \"a.iv\" } }\n"}},
         C3DVRML::kImportRefused,
         "a.iv includes itself."},
        {"a loop further down",
         {{"top.iv", std::string(kInventor) + "Separator { File { name \"b1.iv\" } }\n"},
          {"b1.iv", std::string(kInventor) + "Separator { File { name \"c1.iv\" } }\n"},
          {"c1.iv", std::string(kInventor) + "Separator { File { name \"b1.iv\" } }\n"}},
         C3DVRML::kImportRefused,
         "b1.iv, which includes itself"},
        {"Inline loop through a URL list and a file: URL",
         {{"l1.wrl",
           std::string(kVrml) + "Transform { children [ Inline { url [ \"http://x/y.wrl\" \"file:l2.wrl\" ] } ] }\n"},
          {"l2.wrl", std::string(kVrml) + "Inline { url \"l1.wrl#top\" }\n"}},
         C3DVRML::kImportRefused,
         "includes itself"},
        // The reader looks for a name that starts with a slash in its folders as well.
        {"Inline of itself by a name that starts with slashes",
         {{"slashes.wrl", std::string(kVrml) + "Inline { url \"//////slashes.wrl\" }\n"}},
         C3DVRML::kImportRefused,
         "includes itself"},
        {"EXTERNPROTO of itself",
         {{"proto.wrl", std::string(kVrml) + "EXTERNPROTO Ship [ field SFFloat s ] \"proto.wrl#Ship\"\n" + kBox}},
         C3DVRML::kImportRefused,
         "includes itself"},
        {"6,000 levels",
         {{"deep.wrl", std::string(kVrml) + Nested(6000, kBox)}},
         C3DVRML::kImportRefused,
         "nests deeper"},
        {"deep through an include",
         {{"outer.wrl", std::string(kVrml) + Nested(300, "Inline { url \"inner.wrl\" }\n")},
          {"inner.wrl", std::string(kVrml) + Nested(300, kBox)}},
         C3DVRML::kImportRefused,
         "nests deeper"},
        {"a FIFO as the model", {{"pipe.wrl", ""}}, C3DVRML::kImportNotOpened, "not a regular file"},
        {"a FIFO as a texture",
         {{"tex.iv", std::string(kInventor) + "Separator { Texture2 { filename \"pipe.png\" } Cube {} }\n"}},
         C3DVRML::kImportRefused,
         "pipe.png, which is not a regular file"},
        {"a FIFO as an ImageTexture",
         {{"tex.wrl", std::string(kVrml) +
                          "Shape { appearance Appearance { texture ImageTexture { url \"pipe.png\" } } "
                          "geometry Box {} }\n"}},
         C3DVRML::kImportRefused,
         "not a regular file"},
        {"a FIFO included",
         {{"inc.wrl", std::string(kVrml) + "Inline { url \"pipe.wrl\" }\n"}},
         C3DVRML::kImportRefused,
         "not a regular file"},
        {"a folder included",
         {{"dir.iv", std::string(kInventor) + "File { name \"/\" }\n"}},
         C3DVRML::kImportRefused,
         "not a regular file"},
        {"the same box included twice, nested a little",
         {{"twice.wrl", std::string(kVrml) + Nested(100, "Inline { url \"box.wrl\" } Inline { url \"box.wrl\" }\n")},
          {"box.wrl", std::string(kVrml) + kBox}},
         C3DVRML::kImportDone,
         ""},
        {"a first line of 1 MB",
         {{"long.wrl", std::string(kVrml, 15) + std::string(1 << 20, 'x')}},
         C3DVRML::kImportRefused,
         "header line"},
        {"an include whose first line is 1 MB",
         {{"outer.iv", std::string(kInventor) + "File { name \"long.iv\" }\n"},
          {"long.iv", "#Inventor V2.1 ascii " + std::string(1 << 20, 'x')}},
         C3DVRML::kImportRefused,
         "long.iv does not begin"},
        {"a node name of 70,000 bytes",
         {{"name.wrl", std::string(kVrml) + std::string(70000, 'N') + " { }\n"}},
         C3DVRML::kImportRefused,
         "longer than 32768 bytes"},
        {"a font name of 70,000 bytes",
         {{"font.iv", std::string(kInventor) + "Font { name \"" + std::string(70000, '\xE9') + "\" }\n"}},
         C3DVRML::kImportRefused,
         "longer than 32768 bytes"},
        {"bzip2-compressed", {{"packed.wrl", "BZh91AY&SY\n\x01\x02"}}, C3DVRML::kImportRefused, "header line"},
        {"just under the depth limit",
         {{"under.wrl", std::string(kVrml) + Nested(497, kBox)}},
         C3DVRML::kImportDone,
         ""},
        {"names in comments and other fields are no includes",
         {{"quiet.wrl", std::string(kVrml) +
                            "# Inline { url \"quiet.wrl\" }\nWorldInfo { title \"Inline\" info "
                            "[ \"url\" \"quiet.wrl\" ] }\n" +
                            kBox}},
         C3DVRML::kImportDone,
         ""},
    };
    // All cases share one folder and nothing is deleted in between. A new case needs file names of
    // its own, or it may pick up a file from an earlier one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The FIFO is listed as a model but already exists, and opening it for writing would
        // block, as nobody reads from it.
        for (const auto& [file, text] : c.files)
            if (file != std::string("pipe.wrl"))
                Write(file, text);
        const std::string model = PathOf(c.files.front().first);
        const C3DVRML::CImport import = C3DVRML::ImportModel(model);
        EXPECT_EQ(import.result, c.result);
        // An empty text marks a model that must load: then there is no message and an object is
        // returned.
        if (*c.says) {
            EXPECT_NE(import.why.find(c.says), std::string::npos) << import.why;
            // The message must name the imported model even when the fault lies in a file it
            // includes, as with long.iv inside outer.iv.
            EXPECT_NE(import.why.find(model), std::string::npos) << import.why;
        } else {
            EXPECT_EQ(import.why, "");
            ASSERT_NE(import.object, nullptr);
        }
    }
}

// A gzip-compressed model is read as the reader reads it, decompressed: its loop is seen.
TEST_F(ModelCheckTest, CompressedModelsAreCheckedDecompressed) {
    // The sound model shows that the refusal comes from the loop and not from the compression.
    // Both use the same name, and the second write replaces the first.
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop);
        const std::string text = std::string(kVrml) + (loop ? "Inline { url \"packed.wrl\" }\n" : kBox);
        gzFile out = gzopen(PathOf("packed.wrl").c_str(), "wb");
        ASSERT_NE(out, nullptr);
        // gzwrite returns the number of uncompressed bytes taken, or 0 on error, so it is compared
        // with the length of the text.
        ASSERT_EQ(gzwrite(out, text.data(), unsigned(text.size())), int(text.size()));
        // Closing writes out the remaining compressed data; an import before this could meet a
        // truncated file.
        gzclose(out);
        const C3DVRML::CImport import = C3DVRML::ImportModel(PathOf("packed.wrl"));
        EXPECT_EQ(import.result, loop ? C3DVRML::kImportRefused : C3DVRML::kImportDone) << import.why;
    }
}

// A thousand files each including the next twice would make the reader read 2^1000 files.
TEST_F(ModelCheckTest, IncludesAreCountedAcrossTheWholeModel) {
    // File f1 is read twice, f2 four times and f12 4,096 times, which makes 8,191 reads from 13
    // files. There is no loop and the nesting is shallow, so only a count of reads, not of
    // different files, can stop this model.
    const int files = 12;  // 2^12 reads, more than the limit
    for (int i = 0; i < files; ++i) {
        const std::string next = "f" + std::to_string(i + 1) + ".wrl";
        Write("f" + std::to_string(i) + ".wrl",
              std::string(kVrml) + "Inline { url \"" + next + "\" } Inline { url \"" + next + "\" }\n");
    }
    // The last file the loop names is f12, which includes nothing and so ends the chain.
    Write("f" + std::to_string(files) + ".wrl", std::string(kVrml) + kBox);
    // The check is called directly because its verdict tells this limit apart from other reasons,
    // whereas the import reports them alike as refused.
    const ModelCheck::CResult result = ModelCheck::Check(PathOf("f0.wrl"));
    EXPECT_EQ(result.verdict, ModelCheck::EVerdict::kTooManyFiles);
}

// Binary Inventor files are refused: the check cannot see their nesting.
TEST_F(ModelCheckTest, BinaryInventorIsRefused) {
    // Inventor nodes are reference counted, and an action applied to an unreferenced root could
    // delete it, so the root is held for the whole test.
    CNodeRef<SoSeparator> root(new SoSeparator);
    root->addChild(new SoCube);
    SoOutput out;
    ASSERT_TRUE(out.openFile(PathOf("binary.iv").c_str()));
    // This has to be set before the action writes, because the header line that goes out first
    // already names the format.
    out.setBinary(TRUE);
    SoWriteAction write(&out);
    write.apply(root.Get());
    // The file is closed before the import so that all of its bytes are on disk.
    out.closeFile();
    const C3DVRML::CImport import = C3DVRML::ImportModel(PathOf("binary.iv"));
    EXPECT_EQ(import.result, C3DVRML::kImportRefused);
    EXPECT_NE(import.why.find("binary"), std::string::npos) << import.why;
}

// A document's model is read again when the object is built: a harmful one leaves the object
// without its model, and the scene says why.
TEST_F(ModelCheckTest, SceneImportPassesTheReasonOn) {
    Write("self.iv", std::string(kInventor) + "File { name \"self.iv\" }\n");
    C3DScene scene;
    std::string why;
    // The scene must hand on both the result code and the reason it got from the check.
    EXPECT_EQ(scene.ImportModel(PathOf("self.iv"), &why), C3DVRML::kImportRefused);
    EXPECT_NE(why.find("includes itself"), std::string::npos) << why;
    // A refused import must not leave an empty object behind in the scene.
    EXPECT_TRUE(scene.GetObjects().empty());
}

}  // namespace
