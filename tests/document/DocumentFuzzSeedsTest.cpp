// The fuzzer's seeds for document streams are streams this program saved. They must stay
// readable; with ORVIA_WRITE_FUZZ_SEEDS set, this test writes them afresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/base/StorageTestSupport.h"

using DocumentTestSupport::CDocumentTest;

namespace {

// The test data folder is tests/data of the source tree; the seeds live in fuzz/.
const std::string kSeedFolder =
    (std::filesystem::path(ORVIA_TEST_DATA_DIR).parent_path().parent_path() / "fuzz/seeds/document_stream").string();

class DocumentFuzzSeedsTest : public CDocumentTest {};

TEST_F(DocumentFuzzSeedsTest, TheSeedsAreDocumentsThisProgramReads) {
    // Each row names a seed file and the edits that build it. A new row needs one run in write
    // mode, or the existence check fails for its missing .bin file.
    const struct {
        const char* name;
        std::function<void(COrviaDoc&)> fill;
    } seeds[] = {
        {"empty", [](COrviaDoc&) {}},
        {"texts",
         [](COrviaDoc& doc) {
             doc.AddText("Orvia", "Arial", 0, 0, false);
             doc.AddText("Two\rlines", "Times New Roman", 0, 0, false);
         }},
        {"studio",
         [](COrviaDoc& doc) {
             doc.AddText("Lit", "Arial", 0, 0, false);
             doc.GetScene().SetLens(C3DCamera::kLensTelephoto);
             doc.GetScene().SetFloodlightLevel(C3DDirectionalLight::kLevelBright);
             doc.GetScene().SetBackgroundColour(C3DColour(0.2f, 0.4f, 0.6f));
             doc.SetExtent({3000, 1500});
             doc.SetEmbeddedAntiAlias(1);
         }},
    };
    // Only the variable's presence counts, so setting it to 0 also rewrites the seeds.
    const bool write = std::getenv("ORVIA_WRITE_FUZZ_SEEDS") != nullptr;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.name);
        const std::string path = kSeedFolder + "/" + seed.name + ".bin";
        if (write) {
            // A fresh document for each seed keeps the texts and scene settings of the previous
            // row out of the next stream.
            MakeDocument();
            seed.fill(Doc());
            std::filesystem::create_directories(kSeedFolder);
            WriteAll(path, Doc().WriteContents());
        }
        // The assertion ends the whole test, so the seeds after a missing one are not checked in
        // that run.
        ASSERT_TRUE(std::filesystem::exists(path)) << "run with ORVIA_WRITE_FUZZ_SEEDS=1 to make it";
        const std::vector<uint8_t> bytes = ReadAll(path);
        // The stream is read into another new document, so in write mode nothing left by fill can
        // stand in for what ReadContents restores.
        MakeDocument();
        const CDocumentResult read = Doc().ReadContents(bytes.data(), bytes.size());
        EXPECT_TRUE(read) << read.message;
        // Raising kFileVersion can make this fail for seeds saved earlier, and they then have to
        // be written again.
        EXPECT_EQ(Doc().GetVersion(), COrviaDoc::kFileVersion);
    }
}

}  // namespace
