// Saving and opening a document against the JPEG work it cannot avoid.
//
// The document holds ten solids, each with a 512 x 512 texture. "Ours" saves it (the
// preview picture is rendered again, every picture becomes a JPEG block, the compound file
// is written beside the old one and renamed over it) and opens it in a second document
// (the file is read, the blocks decoded, the scene read and its graph and texture nodes
// built). The baseline encodes and decodes the same ten pictures and a 150 x 150 preview
// with bare TurboJPEG at the blocks' quality (95, 4:4:4): the floor under both operations.

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "cli/CCliSettings.h"
#include "document/COrviaDoc.h"
#include "picture/C3DBitmap.h"
#include "scene/C3DScene.h"
#include "scene/C3DTexture.h"
#include "picture/JpegCodec.h"
#include "scene/SceneLibrary.h"
#include "scene/SolidFactory.h"

namespace {

constexpr int kObjects = 10;
constexpr int kTextureSide = 512;
constexpr int kPreviewSide = 150;
constexpr int kSolidTypes[] = {kTypeCube,    kTypeSphere, kTypeCone,       kTypeCylinder,     kTypeTorus,
                               kTypePyramid, kTypeStarA,  kTypeHemisphere, kTypeDodecahedron, kTypeMesh};

// The figure the program must stay under.
constexpr double kRatioLimit = 0.7;

using namespace BenchSupport;

// A picture with smooth areas and fine detail, different for each object, so the JPEG
// work is that of a real texture rather than of a flat colour. Its rows are bottom-up, red
// first: the texture layout pictures have once loaded.
CPicture TexturePicture(int seed, int side) {
    CPicture p;
    p.Allocate(side, side, 24);
    p.rows = ERowOrder::kBottomUp;
    uint32_t noise = 2463534242u + uint32_t(seed);
    for (int y = 0; y < side; ++y) {
        uint8_t* row = p.Row(y);
        for (int x = 0; x < side; ++x) {
            noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
            row[3 * x] = uint8_t(x + seed * 20);
            row[3 * x + 1] = uint8_t(y ^ x);
            row[3 * x + 2] = uint8_t((((x / 16) + (y / 16)) % 2) * 160 + (noise & 31));
        }
    }
    return p;
}

struct CBenchDocument {
    std::string folder;
    std::unique_ptr<COrviaDoc> doc;
    std::vector<CPicture> pictures;

    CBenchDocument() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvia-bench-doc-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            folder = pattern;
        doc = std::make_unique<COrviaDoc>(std::make_unique<CCliSettings>());
        doc->OnNewDocument();
        C3DScene& scene = doc->GetScene();
        for (int i = 0; i < kObjects; ++i) {
            pictures.push_back(TexturePicture(i, kTextureSide));
            C3DBitmap bitmap(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
            bitmap.CopyFrom(pictures.back());
            auto texture = std::make_unique<C3DTexture>();
            texture->CopyImage(bitmap);
            C3DSceneObject* object = scene.AddObject(CreateSolid(kSolidTypes[i]));
            object->SetTranslation(C3DVec(-9.0f + 2.0f * float(i), 0, 0));
            object->SetTexture(std::move(texture), 1);
        }
        pictures.push_back(TexturePicture(kObjects, kPreviewSide));
    }
    ~CBenchDocument() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Encodes and decodes each picture with bare TurboJPEG; false when a step fails.
bool JpegRoundTrips(tjhandle encoder, tjhandle decoder, const std::vector<CPicture>& pictures,
                    std::vector<unsigned char>& decoded) {
    for (const CPicture& p : pictures) {
        unsigned char* jpeg = nullptr;
        unsigned long size = 0;
        if (tjCompress2(encoder, p.pixels.data(), p.width, p.bytesPerLine, p.height, TJPF_RGB, &jpeg, &size,
                        TJSAMP_444, JpegCodec::kBlockQuality, TJFLAG_BOTTOMUP) != 0)
            return false;
        decoded.resize(size_t(p.width) * p.height * 3);
        const int status =
            tjDecompress2(decoder, jpeg, size, decoded.data(), p.width, p.width * 3, p.height, TJPF_RGB, 0);
        tjFree(jpeg);
        if (status != 0)
            return false;
    }
    return true;
}

void BM_SaveAndOpen(benchmark::State& state) {
    CBenchDocument bench;
    const std::string path = bench.folder + "/textured.orv";
    tjhandle encoder = tjInitCompress();
    tjhandle decoder = tjInitDecompress();
    std::vector<unsigned char> decoded;
    // Warm up both: the offscreen renderer, the fonts and the codecs exist before timing.
    bench.doc->OnSaveDocument(path);
    JpegRoundTrips(encoder, decoder, bench.pictures, decoded);

    double oursMs = 0, baselineMs = 0, saveMs = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const bool saved = bool(bench.doc->OnSaveDocument(path));
        saveMs += Milliseconds(start);
        COrviaDoc opened(std::make_unique<CCliSettings>());
        const bool read = bool(opened.OnOpenDocument(path));
        oursMs += Milliseconds(start);
        if (!saved || !read)
            state.SkipWithError("the document was not saved and opened");

        start = Clock::now();
        if (!JpegRoundTrips(encoder, decoder, bench.pictures, decoded))
            state.SkipWithError("TurboJPEG failed");
        baselineMs += Milliseconds(start);
    }
    tjDestroy(encoder);
    tjDestroy(decoder);
    const double n = double(state.iterations());
    state.counters["ours_ms"] = oursMs / n;
    state.counters["save_ms"] = saveMs / n;
    state.counters["open_ms"] = (oursMs - saveMs) / n;
    state.counters["baseline_ms"] = baselineMs / n;
    state.counters["ratio"] = oursMs / baselineMs;
    state.counters["limit"] = kRatioLimit;
}

}  // namespace

int main(int argc, char** argv) {
    if (!InitSceneLibrary())
        return 1;
    benchmark::RegisterBenchmark("Document/SaveAndOpen10Textures", BM_SaveAndOpen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
