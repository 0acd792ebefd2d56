// The tagged-object fuzzer's seeds are objects of every scene class as this program writes
// them. They must stay readable; with ORVIA_WRITE_FUZZ_SEEDS set, this test writes them
// afresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cli/CSceneBuilder.h"
#include "cli/JsonText.h"
#include "archive/CArchive.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"
#include "scene/ISpotlightHandle.h"
#include "tests/cli/CliTestSupport.h"

namespace {

// Two steps up from ORVIA_TEST_DATA_DIR give the root, so root/tests/data leads to
// root/fuzz/seeds/tagged_object. A trailing slash on that path would use up one of the steps.
const std::filesystem::path kSeedFolder =
    std::filesystem::path(ORVIA_TEST_DATA_DIR).parent_path().parent_path() / "fuzz/seeds/tagged_object";

// Stores through WriteObject, the counterpart of the ReadObject call made below on each stored
// file.
std::vector<uint8_t> Tagged(const CObject& object) {
    std::vector<uint8_t> bytes;
    CArchive ar(CArchive::kStore, bytes);
    ar.WriteObject(&object);
    return bytes;
}

TEST(TaggedObjectSeedsTest, TheSeedsAreObjectsThisProgramReads) {
    CliTestSupport::CSceneWithRenderer s;
    CSceneBuilder().ApplyScene(ParseJson(CliTestSupport::kEveryKindJson), s.scene);
    // The handle refers to the scene's lights, so it is read only inside the scene's record.
    s.scene.AttachSpotlightHandle(C3DScene::CreateSpotlightHandle());
    ASSERT_NE(s.scene.GetSpotlightHandle(), nullptr);
    // The name serves twice, as the seed's file name and as the class expected on reading, so
    // objects of one class share one file.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> seeds;
    for (const auto& object : s.scene.GetObjects())
        seeds.emplace_back(object->GetRuntimeClass()->name, Tagged(*object));
    // The cast is unchecked: the first object of kEveryKindJson has to be a text, and the scene
    // needs at least two lights for the index below.
    seeds.emplace_back("C3DBevelProfile", Tagged(static_cast<const C3DText&>(*s.scene.GetObjects()[0]).GetProfile()));
    seeds.emplace_back("C3DCamera", Tagged(*s.scene.GetCamera()));
    seeds.emplace_back("C3DDirectionalLight", Tagged(*s.scene.GetFloodlight()));
    seeds.emplace_back("C3DSpotLight", Tagged(*s.scene.GetLights()[1]));
    seeds.emplace_back("C3DScene", Tagged(s.scene));

    // Only the variable's presence counts, so setting it to 0 also rewrites the seeds.
    const bool write = std::getenv("ORVIA_WRITE_FUZZ_SEEDS") != nullptr;
    for (const auto& [name, bytes] : seeds) {
        SCOPED_TRACE(name);
        const std::filesystem::path path = kSeedFolder / (name + ".bin");
        if (write) {
            std::filesystem::create_directories(kSeedFolder);
            // The temporary stream closes at the end of this statement, so the read below finds
            // the complete file.
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << "run with ORVIA_WRITE_FUZZ_SEEDS=1 to make " << path;
        // The stored bytes are not compared with the fresh ones. A seed in an older layout passes
        // as long as it still loads as its class and leaves no bytes over.
        const std::vector<uint8_t> stored{std::istreambuf_iterator<char>(in), {}};
        CArchive ar(CArchive::kLoad, stored);
        std::unique_ptr<CObject> object(ar.ReadObject(&CObject::kClass));
        ASSERT_NE(object, nullptr);
        EXPECT_STREQ(object->GetRuntimeClass()->name, name.c_str());
        EXPECT_EQ(ar.Remaining(), 0u);
    }
}

}  // namespace
