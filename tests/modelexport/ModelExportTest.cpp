// The scene as a model, checked by readers that are not ours: the official glTF validator
// on every shipped template and gallery object, admesh on the printable solids, lib3mf
// reading our 3MF back, tinygltf reading our glTF for its contents, and a glTF drawn again
// through Coin from the scene's camera against the exported picture.
#include <gtest/gtest.h>

#include <Inventor/nodes/SoCoordinate3.h>
#include <Inventor/nodes/SoIndexedFaceSet.h>
#include <Inventor/nodes/SoLightModel.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoPerspectiveCamera.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoSpotLight.h>
#include <Inventor/nodes/SoTransform.h>
#include <Model/COM/NMR_DLLInterfaces.h>
#include <tiny_gltf.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "document/COrviaDoc.h"
#include "gallery/CGalleryStore.h"
#include "gallery/GalleryApply.h"
#include "modelexport/GltfWriter.h"
#include "modelexport/ModelExport.h"
#include "modelexport/ModelGather.h"
#include "modelexport/PrintModel.h"
#include "scene/CPictureExport.h"
#include "scene/C3DCamera.h"
#include "scene/C3DOffscreenRenderer.h"
#include "scene/C3DScene.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DText.h"
#include "scene/C3DTexture.h"
#include "scene/C3DVRML.h"
#include "scene/CNodeRef.h"
#include "scene/CPictureRequest.h"
#include "scene/SolidFactory.h"
#include "settings/CSettingsKey.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/gallery/GalleryTestSupport.h"
#include "tests/support/CTempDir.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TestFiles.h"
#include "wizards/WizardApply.h"
#include "wizards/WizardCatalogue.h"

using namespace DocumentTestSupport;

namespace {

// __FILE__ is this source's path as the compiler was given it, and three steps up drop the file
// name, modelexport and tests, leaving the top folder. The data and the validator script are
// therefore read from the source tree at run time, so the built test needs that tree to stay where
// it was compiled.
const std::filesystem::path kSource = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
const std::filesystem::path kData = kSource / "data";
const std::string kValidator = (kSource / "tests/tools/validate-gltf.js").string();

// admesh's counts of what it had to mend; a printable solid needs none.
struct CAdmeshReport {
    // -1 stands for "admesh did not report this". The checks compare with 0 or with a real
    // triangle count, so a run that failed or a label that was not found fails the test instead of
    // passing for a clean solid.
    int facets = -1, disconnected = -1, edgesFixed = -1, degenerate = -1, reversed = -1, backwards = -1;
};

// Takes the first number after the label and a colon: "Edges fixed : 0" gives 0, and text without
// the label gives -1. The label goes into the regular expression as it stands, so it must hold no
// characters with a special meaning there.
int CountAfter(const std::string& text, const std::string& label) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(label + R"(\s*:\s*(\d+))")))
        return -1;
    return std::stoi(m[1]);
}

CAdmeshReport Admesh(const std::string& path) {
    CAdmeshReport r;
    // The quotes keep a path with spaces one argument. When the command gives no output value, the
    // report goes back with its -1 fields untouched.
    const std::optional<std::string> out = RunCommand("admesh '" + path + "'");
    if (!out)
        return r;
    // The labels are admesh's own wording and must match its report letter for letter; a label
    // that differs reads as -1.
    r.facets = CountAfter(*out, "Number of facets");
    r.disconnected = CountAfter(*out, "Total disconnected facets");
    r.edgesFixed = CountAfter(*out, "Edges fixed");
    r.degenerate = CountAfter(*out, "Degenerate facets");
    r.reversed = CountAfter(*out, "Facets reversed");
    r.backwards = CountAfter(*out, "Backwards edges");
    return r;
}

// The facet count has to equal what the exporter says it wrote, which catches triangles lost or
// added on the way to the file. The zeros then say that each facet found its neighbours, and that
// admesh had no edge to fix, no degenerate facet to drop and none to turn round.
void ExpectPrintable(const std::string& stl, size_t triangles) {
    const CAdmeshReport r = Admesh(stl);
    EXPECT_EQ(r.facets, int(triangles));
    EXPECT_EQ(r.disconnected, 0);
    EXPECT_EQ(r.edgesFixed, 0);
    EXPECT_EQ(r.degenerate, 0);
    EXPECT_EQ(r.reversed, 0);
    EXPECT_EQ(r.backwards, 0);
}

// Runs the validator on the files; empty when they all have no error and no warning.
std::string ValidatorComplaints(const std::vector<std::string>& files) {
    // Holds the validator's two output streams. They are read back into the returned string before
    // the folder goes out of scope.
    CTempDir dir;
    // posix_spawn takes a path: env finds node on PATH.
    std::vector<std::string> args = {"/usr/bin/env", "node", kValidator};
    // One node process takes the whole list, so the tests with many files collect their paths
    // first and call this once at the end.
    args.insert(args.end(), files.begin(), files.end());
    const int status = RunProgram(args, dir / "out.txt", dir / "err.txt");
    if (status == 0)
        return std::string();
    // The callers compare the result with an empty string, so on failure this text, with the exit
    // status and both streams, is what the test log shows.
    return "status " + std::to_string(status) + "\n" + ReadWholeFile(dir / "out.txt") +
           ReadWholeFile(dir / "err.txt");
}

// Shared by the tests that export a whole scene. It checks nothing itself: the caller must look at
// written and error. The default height of 50 mm matters to the 3MF test, which builds its
// expected solids with the same 50.
CModelExportResult Export(C3DScene& scene, EModelFormat format, const std::string& path, float heightMm = 50) {
    CModelExportRequest request;
    request.format = format;
    request.path = path;
    request.heightMm = heightMm;
    return ExportModel(scene, request);
}

// GoogleTest makes a new fixture object for each test, so each test has its own folder and may
// reuse simple file names without meeting another test's output.
class ModelExportTest : public CDocumentTest {
protected:
    CTempDir m_dir;
};

}  // namespace

// --- print formats

class PrintableSolid : public ModelExportTest, public ::testing::WithParamInterface<int> {};

// Runs once for each solid type in the list below, as a test of its own, so one bad solid does not
// hide the others. The exporter's own verdict, openObjects, is checked beside admesh's, so the two
// have to agree that the surface is closed.
TEST_P(PrintableSolid, IsOneClosedSolidThatAdmeshLeavesAlone) {
    C3DSceneObject* solid = Scene().AddObject(CreateSolid(GetParam()));
    ASSERT_NE(solid, nullptr);
    const std::string stl = m_dir / "solid.stl";
    const CModelExportResult result = Export(Scene(), EModelFormat::kStl, stl, 40);
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_TRUE(result.openObjects.empty());
    ExpectPrintable(stl, result.triangles);
}

INSTANTIATE_TEST_SUITE_P(EverySolid, PrintableSolid,
                         ::testing::Values(kTypePyramid, kTypeCone, kTypeCube, kTypeCylinder, kTypeDodecahedron,
                                           kTypeSphere, kTypeStarA, kTypeTorus, kTypeHemisphere));

// Outlines from several typefaces, with text inside and outside ASCII, go through the bevelling,
// since each face brings other curves, holes and accents that could leave a gap or a flipped
// facet.
TEST_F(ModelExportTest, ABevelledTitleInFourFacesPrintsCleanAtItsHeight) {
    const struct {
        const char* face;
        const char* text;
    } faces[] = {{"Arial", "Orvia 3D"},
                 {"Times New Roman", "Bake & Co"},
                 {"DejaVu Sans", "Ærø Ω"},
                 {"WenQuanYi Micro Hei", "\xE4\xB8\xAD\xE6\x96\x87"}};
    for (const auto& f : faces) {
        SCOPED_TRACE(f.face);
        // A new document for each face, so the scene holds this one title and the measured height
        // is its own. The same title.stl is written over on each round, which is fine because
        // admesh has read it by then.
        MakeDocument();
        auto* text = static_cast<C3DText*>(Doc().AddText(f.text, f.face, 0, 0, false));
        ASSERT_NE(text, nullptr);
        text->SetBevelType(3);
        text->SetDepth(20);
        const std::string stl = m_dir / "title.stl";
        const CModelExportResult result = Export(Scene(), EModelFormat::kStl, stl, 30);
        ASSERT_TRUE(result.written) << result.error;
        EXPECT_TRUE(result.openObjects.empty());
        ExpectPrintable(stl, result.triangles);
        // Standing on the bed, 30 mm high.
        const std::vector<CPrintObject> objects = MakePrintObjects(GatherModelScene(Scene(), {}), 30);
        // The points lie flat as x, y, z, so index 2 is the first z and steps of 3 visit the rest:
        // 2, 5, 8 and on. Starting from the infinities means that a scene without points fails
        // both checks. The range is taken over all objects together, because the height applies to
        // the print as a whole.
        float lo = INFINITY, hi = -INFINITY;
        for (const CPrintObject& o : objects)
            for (size_t i = 2; i < o.solid.points.size(); i += 3)
                lo = std::min(lo, o.solid.points[i]), hi = std::max(hi, o.solid.points[i]);
        EXPECT_NEAR(lo, 0.0f, 1e-3f);
        EXPECT_NEAR(hi, 30.0f, 1e-3f);
    }
}

TEST_F(ModelExportTest, Lib3mfReadsOurPackageBackWithTheSameTrianglesAndColours) {
    auto* text = static_cast<C3DText*>(Doc().AddText("Hi", "Arial", 0, 0, false));
    text->SetBevelType(1);
    text->SetDiffuseColour(C3DColour(1, 0, 0));
    C3DSceneObject* cone = Scene().AddObject(CreateSolid(kTypeCone));
    cone->SetDiffuseColour(C3DColour(0, 0, 1));
    // Built straight from the scene, without the file, at the height that Export uses by default.
    // The text was added first and the cone second, and the later comparisons by index rely on
    // that order.
    const std::vector<CPrintObject> expected = MakePrintObjects(GatherModelScene(Scene(), {}), 50);
    // An assertion and not an expectation, since expected[0] and expected[1] are read further
    // down.
    ASSERT_EQ(expected.size(), 2u);

    const std::string path = m_dir / "model.3mf";
    const CModelExportResult result = Export(Scene(), EModelFormat::kThreeMf, path);
    ASSERT_TRUE(result.written) << result.error;
    const std::vector<uint8_t> bytes = ReadAll(path);
    ASSERT_FALSE(bytes.empty());

    // lib3mf hands out counted references through out-parameters. The model, reader, iterator and
    // each mesh obtained here are given back with lib3mf_release below.
    NMR::PLib3MFModel* model = nullptr;
    ASSERT_EQ(NMR::lib3mf_createmodel(&model), LIB3MF_OK);
    NMR::PLib3MFModelReader* reader = nullptr;
    ASSERT_EQ(NMR::lib3mf_model_queryreader(model, "3mf", &reader), LIB3MF_OK);
    // The reader's buffer parameter is not const, so it gets a copy of the bytes.
    std::vector<uint8_t> copy = bytes;
    ASSERT_EQ(NMR::lib3mf_reader_readfrombuffer(reader, copy.data(), copy.size()), LIB3MF_OK);
    NMR::PLib3MFModelResourceIterator* meshes = nullptr;
    ASSERT_EQ(NMR::lib3mf_model_getmeshobjects(model, &meshes), LIB3MF_OK);
    std::vector<size_t> counts;
    BOOL more = false;
    // The iterator starts before the first mesh, so movenext has to come before getcurrent. It
    // reports the end by setting more to false while still returning OK, hence both conditions.
    while (NMR::lib3mf_resourceiterator_movenext(meshes, &more) == LIB3MF_OK && more) {
        NMR::PLib3MFModelResource* mesh = nullptr;
        ASSERT_EQ(NMR::lib3mf_resourceiterator_getcurrent(meshes, &mesh), LIB3MF_OK);
        // The results of the two queries below are not checked. The starting values do that work:
        // a failed call leaves 0 triangles or a false manifold, and either one fails the test.
        DWORD triangles = 0;
        NMR::lib3mf_meshobject_gettrianglecount(mesh, &triangles);
        BOOL manifold = false;
        NMR::lib3mf_meshobject_ismanifoldandoriented(mesh, &manifold);
        EXPECT_TRUE(manifold);
        counts.push_back(triangles);
        NMR::lib3mf_release(mesh);
    }
    NMR::lib3mf_release(meshes);
    NMR::lib3mf_release(reader);
    NMR::lib3mf_release(model);
    ASSERT_EQ(counts.size(), 2u);
    // Compares position by position, so the package must keep the order of the scene's objects as
    // well as their triangle counts.
    EXPECT_EQ(counts[0], expected[0].solid.TriangleCount());
    EXPECT_EQ(counts[1], expected[1].solid.TriangleCount());

    // The colours, opaque, in the package's model part (read by Python's zip reader).
    const std::optional<std::string> xml =
        RunCommand("python3 -c \"import zipfile,sys; sys.stdout.write(zipfile.ZipFile('" + path +
                   "').read('3D/3dmodel.model').decode())\"");
    ASSERT_TRUE(xml);
    // The colour is written as red, green, blue, alpha in two hex digits each: the text's (1, 0,
    // 0) becomes FF 00 00 with FF for opaque, and the cone's (0, 0, 1) becomes 00 00 FF with FF.
    // The search is on raw text, so quotes and upper case count too.
    EXPECT_NE(xml->find("displaycolor=\"#FF0000FF\""), std::string::npos);
    EXPECT_NE(xml->find("displaycolor=\"#0000FFFF\""), std::string::npos);
    EXPECT_NE(xml->find("unit=\"millimeter\""), std::string::npos);
}

// --- glTF

TEST_F(ModelExportTest, EveryShippedTemplateExportsAsValidGlb) {
    CTempDir settings;
    // The categories are registered in a settings file inside the test's own folder, so the
    // settings of the machine running the test are neither read nor changed.
    CSettingsKey machine = CSettingsKey::OnFile(ESettingsScope::kMachine, settings.File("machine.conf"));
    // Without this minimum, a wrong data folder would leave the loops below with nothing to do.
    ASSERT_GE(WizardCatalogue::RegisterShippedCategories(machine, (kData / "templates").string()), 5);
    std::vector<std::string> files;
    for (EWizardMode mode : {EWizardMode::kTextEffect, EWizardMode::kInstantScene}) {
        for (const CWizardCategory& category : WizardCatalogue::ReadCategories(machine, mode)) {
            const CLoadedTemplates loaded = WizardCatalogue::LoadTemplates(category.directory);
            for (const auto& descriptor : loaded.templates) {
                // Each template is applied to a document freshly made and initialised, so no
                // objects, lights or colours of the template before it end up in this export.
                MakeDocument();
                Doc().OnNewDocument();
                ASSERT_TRUE(ApplyTemplate(*descriptor, category.directory, Doc()).complete);
                // The count of files done so far numbers the next one: template0.glb,
                // template1.glb and on. The names stay distinct because a path is added to the
                // list after each successful export.
                const std::string path = m_dir / ("template" + std::to_string(files.size()) + ".glb");
                const CModelExportResult result = Export(Scene(), EModelFormat::kGlb, path);
                ASSERT_TRUE(result.written) << descriptor->GetDescription() << ": " << result.error;
                EXPECT_GT(result.triangles, 0u);
                files.push_back(path);
            }
        }
    }
    // Guards against templates that fail to load and so drop out of the loop unnoticed; an empty
    // list could otherwise look like a success.
    EXPECT_GE(files.size(), 12u);
    EXPECT_EQ(ValidatorComplaints(files), "");
}

TEST_F(ModelExportTest, EveryGalleryObjectAndModelExportsAsValidGlbAndGltf) {
    const CGalleryFolders folders{(kData / "VRML").string(), (kData / "Bitmaps/Backgrounds").string(),
                                  (kData / "Bitmaps/Textures").string()};
    // A static setting shared by the whole class, not one object's, so it is made before the first
    // gallery entry is applied.
    C3DVRML::SetModelFolder(folders.models);
    CGalleryStore store;
    store.SetRoot((kData / "Gallery").string());
    ASSERT_TRUE(store.ListCategories());
    std::vector<std::string> files;
    for (EGalleryKind kind : {EGalleryKind::kObjects, EGalleryKind::kModels}) {
        // The kind's number serves as the category's index in the store, so the enum and the
        // store's list must keep the same order.
        ASSERT_TRUE(store.SelectCategory(int(kind)));
        for (const auto& entry : store.GetEntries()) {
            MakeDocument();
            Doc().OnNewDocument();
            // The viewport is given a size before the entry is applied; the 200, 150 handed to
            // Apply are half of its width and height.
            Scene().SetViewportSize(400, 300);
            GalleryTestSupport::CFakeHost host;
            ASSERT_TRUE(GalleryApply::Apply(kind, *entry, Doc(), host, folders, 200, 150)) << entry->name;
            // Alternates the two forms of glTF over the gallery: item0.glb, item1.gltf, item2.glb.
            // Format and suffix both follow from files.size(), which does not change until the
            // push_back at the end of the round, so they agree.
            const EModelFormat format = files.size() % 2 ? EModelFormat::kGltf : EModelFormat::kGlb;
            const std::string path =
                m_dir / ("item" + std::to_string(files.size()) + (files.size() % 2 ? ".gltf" : ".glb"));
            const CModelExportResult result = Export(Scene(), format, path);
            ASSERT_TRUE(result.written) << entry->name << ": " << result.error;
            EXPECT_GT(result.triangles, 0u) << entry->name;
            files.push_back(path);
        }
    }
    EXPECT_GE(files.size(), 17u);
    EXPECT_EQ(ValidatorComplaints(files), "");
}

// Builds a scene with one of each thing the file should carry and reads it back with tinygltf. The
// order of adding matters: the text is expected as node 0 and the cube as node 1.
TEST_F(ModelExportTest, GlbKeepsPlacementMaterialsTextureCameraLightsAndBackdrop) {
    auto* text = static_cast<C3DText*>(Doc().AddText("Glass", "Arial", 0, 0, false));
    text->SetDiffuseColour(C3DColour(0.2f, 0.4f, 0.6f));
    text->SetTransparency(0.5f);
    text->SetShininess(90);
    C3DSceneObject* cube = Scene().AddObject(CreateSolid(kTypeCube));
    cube->SetTranslation(C3DVec(3, -2, 1));
    auto texture = std::make_unique<C3DTexture>();
    C3DBitmap picture(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
    // The pixels are left as they are, because the checks are about the texture being stored once,
    // as a PNG, and not about its content.
    ASSERT_TRUE(picture.Create(8, 4, 24));
    texture->CopyImage(picture);
    cube->SetTexture(std::move(texture), 1);
    Scene().SetBackgroundColour(C3DColour(0.25f, 0.5f, 0.75f));
    // Turns on a light of the scene's list, so that lightsOn is at least 1 whatever the default
    // document has lit.
    Scene().GetLights()[0]->SetOn(1);

    const std::string path = m_dir / "scene.glb";
    const CModelExportResult result = Export(Scene(), EModelFormat::kGlb, path);
    ASSERT_TRUE(result.written) << result.error;
    tinygltf::Model gltf;
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    ASSERT_TRUE(loader.LoadBinaryFromFile(&gltf, &error, &warning, path)) << error;

    // The floodlight is kept apart from the list of lights and has to be added by hand. Lights
    // that are off must not appear in the file.
    const size_t lightsOn = size_t(std::count_if(Scene().GetLights().begin(), Scene().GetLights().end(),
                                                 [](const auto& l) { return l->GetOn() != 0; })) +
                            (Scene().GetFloodlight()->GetOn() ? 1 : 0);
    ASSERT_GE(lightsOn, 1u);
    EXPECT_EQ(gltf.lights.size(), lightsOn);
    // Two objects, one camera and one node per lit light. With one spotlight and the floodlight
    // on, that makes 2 + 1 + 2 = 5.
    EXPECT_EQ(gltf.nodes.size(), 2 + 1 + lightsOn);
    // A spotlight keeps the light that falls on the scene's centre: glTF's fade with the
    // squared distance, the scene's do not.
    for (const tinygltf::Node& node : gltf.nodes) {
        if (!node.extensions.count("KHR_lights_punctual"))
            continue;
        // The node's extension holds just an index; the light itself sits in the model's list.
        const tinygltf::Light& light =
            gltf.lights[node.extensions.at("KHR_lights_punctual").Get("light").GetNumberAsInt()];
        if (light.type != "spot")
            continue;
        // The squared distance to the origin, taken as the scene's centre. A spotlight at (0, 3,
        // 4) has d2 = 25, so an intensity of 0.8 must be stored as 20, which fades back to 20 / 25
        // = 0.8 at the centre. Below a distance of 1 the factor stays at 1.
        const double d2 = node.translation[0] * node.translation[0] + node.translation[1] * node.translation[1] +
                          node.translation[2] * node.translation[2];
        // Finds the scene's light for this node by its x coordinate alone and uses the result at
        // once. That relies on a light with this x being there and on no two lights sharing it.
        const auto& spot = *std::find_if(Scene().GetLights().begin(), Scene().GetLights().end(), [&](const auto& l) {
            return std::fabs(l->GetLocation().x - node.translation[0]) < 1e-4;
        });
        // The tolerance grows with d2 as the intensity does, so it stays a relative one for
        // distant lights.
        EXPECT_NEAR(light.intensity, spot->LightNode()->intensity.getValue() * std::max(1.0, d2), 1e-3 * d2);
        // glTF's cone opens at most a quarter turn; the scene's default opens wider (1.7).
        EXPECT_NEAR(light.spot.outerConeAngle, std::min<double>(spot->GetCutOffAngle(), M_PI / 2), 1e-5);
    }
    ASSERT_EQ(gltf.cameras.size(), 1u);
    // Both angles are vertical and in radians, so they compare without conversion.
    EXPECT_NEAR(gltf.cameras[0].perspective.yfov, Scene().GetCamera()->GetHeightAngle(), 1e-5);

    const tinygltf::Node& glass = gltf.nodes[0];
    const tinygltf::Material& glassLook = gltf.materials[gltf.meshes[glass.mesh].primitives[0].material];
    EXPECT_EQ(glassLook.alphaMode, "BLEND");
    EXPECT_NEAR(glassLook.pbrMetallicRoughness.baseColorFactor[2], 0.6, 1e-5);
    // Alpha is the opposite of transparency: 1 - 0.5 = 0.5. A value below 1 is also why the
    // material has to be BLEND above.
    EXPECT_NEAR(glassLook.pbrMetallicRoughness.baseColorFactor[3], 0.5, 1e-5);
    // Shininess was set to 90 on a scale of 100, while the writer's function takes a fraction,
    // hence 0.9. Calling that function keeps the test free of its formula.
    EXPECT_NEAR(glassLook.pbrMetallicRoughness.roughnessFactor, GltfWriter::RoughnessForShininess(0.9f), 1e-5);

    const tinygltf::Node& box = gltf.nodes[1];
    // tinygltf leaves the vector empty when a node has no translation, so the size is asserted
    // before the elements are read.
    ASSERT_EQ(box.translation.size(), 3u);
    EXPECT_NEAR(box.translation[0], 3, 1e-4);
    EXPECT_NEAR(box.translation[1], -2, 1e-4);
    const tinygltf::Primitive& boxPrimitive = gltf.meshes[box.mesh].primitives[0];
    EXPECT_EQ(gltf.materials[boxPrimitive.material].alphaMode, "OPAQUE");
    EXPECT_EQ(boxPrimitive.attributes.count("TEXCOORD_0"), 1u);
    // Corners that agree in place, normal and texture coordinate are stored once.
    const size_t boxCorners = gltf.accessors[boxPrimitive.indices].count;
    EXPECT_EQ(boxCorners % 3, 0u);
    EXPECT_LT(gltf.accessors[boxPrimitive.attributes.at("POSITION")].count, boxCorners);
    ASSERT_EQ(gltf.images.size(), 1u);
    EXPECT_EQ(gltf.images[0].mimeType, "image/png");

    // glTF has no background colour of its own, so it travels in the asset's extras. Element 2 is
    // blue, the 0.75 set above.
    const tinygltf::Value& backdrop = gltf.asset.extras.Get(GltfWriter::kBackdropKey);
    ASSERT_TRUE(backdrop.IsArray());
    EXPECT_NEAR(backdrop.Get(2).GetNumberAsDouble(), 0.75, 1e-6);
    EXPECT_EQ(ValidatorComplaints({path}), "");
}

// The glTF's triangles drawn flat through Coin from the glTF's own camera cover the same
// pixels as the text in the exported picture.
TEST_F(ModelExportTest, GltfReadBackShowsThePictureExportsSilhouette) {
    constexpr int kSide = 200;
    Scene().SetViewportSize(kSide, kSide);
    auto* text = static_cast<C3DText*>(Doc().AddText("Ok", "Arial", 0, 0, false));
    text->SetBevelType(3);
    // White text on black, so that in the exported picture brightness alone tells text from
    // background.
    text->SetDiffuseColour(C3DColour(1, 1, 1));
    Scene().SetBackgroundColour(C3DColour(0, 0, 0));
    C3DBitmap exported(C3DBitmap::kRowsTopDown, C3DBitmap::kOrderBGR);
    ASSERT_EQ(
        Scene().ExportPicture(CPictureRequest::Picture(kSide, kSide, false, 1), CPictureTarget::Bitmap(exported)),
        CPictureExport::kSaved);

    const std::string path = m_dir / "title.glb";
    ASSERT_TRUE(Export(Scene(), EModelFormat::kGlb, path).written);
    tinygltf::Model gltf;
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    ASSERT_TRUE(loader.LoadBinaryFromFile(&gltf, &error, &warning, path)) << error;

    // Coin deletes a node when its last reference goes. Holding the root here keeps the graph
    // alive through building and rendering.
    CNodeRef<SoSeparator> root(new SoSeparator);
    auto* model = new SoLightModel;
    // With BASE_COLOR Coin draws the plain diffuse colour without lighting. The redrawn scene
    // needs no lights, and all its triangles come out white whichever way they face.
    model->model = SoLightModel::BASE_COLOR;
    root->addChild(model);
    auto* white = new SoMaterial;
    white->diffuseColor.setValue(1, 1, 1);
    root->addChild(white);
    for (const tinygltf::Node& node : gltf.nodes) {
        if (node.camera >= 0) {
            const tinygltf::PerspectiveCamera& p = gltf.cameras[node.camera].perspective;
            auto* camera = new SoPerspectiveCamera;
            camera->position.setValue(float(node.translation[0]), float(node.translation[1]),
                                      float(node.translation[2]));
            // Both sides store a rotation as a quaternion in the order x, y, z, w, so the four
            // numbers pass straight across.
            camera->orientation.setValue(float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]),
                                         float(node.rotation[3]));
            camera->heightAngle = float(p.yfov);
            camera->aspectRatio = float(p.aspectRatio);
            camera->nearDistance = float(p.znear);
            camera->farDistance = float(p.zfar);
            // Coin applies a camera to what is traversed after it. Its node may come after the
            // meshes in the file, so it is put at the front of the graph.
            root->insertChild(camera, 0);
            continue;
        }
        if (node.mesh < 0)
            continue;
        // A separator for each mesh node, so its transform does not carry over to the next one.
        auto* placed = new SoSeparator;
        auto* transform = new SoTransform;
        // A property absent from the file is an empty vector here, and SoTransform's defaults then
        // stand for no move, no turn and scale 1.
        if (node.translation.size() == 3)
            transform->translation.setValue(float(node.translation[0]), float(node.translation[1]),
                                            float(node.translation[2]));
        if (node.rotation.size() == 4)
            transform->rotation.setValue(float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]),
                                         float(node.rotation[3]));
        if (node.scale.size() == 3)
            transform->scaleFactor.setValue(float(node.scale[0]), float(node.scale[1]), float(node.scale[2]));
        placed->addChild(transform);
        for (const tinygltf::Primitive& primitive : gltf.meshes[node.mesh].primitives) {
            const tinygltf::Accessor& a = gltf.accessors[primitive.attributes.at("POSITION")];
            const tinygltf::BufferView& v = gltf.bufferViews[a.bufferView];
            // The data start at the view's offset in the buffer plus the accessor's offset in the
            // view. They are read as packed floats, three to a point. setValues copies them, so
            // the nodes do not depend on the glTF's buffers afterwards.
            const auto* xyz =
                reinterpret_cast<const float*>(gltf.buffers[v.buffer].data.data() + v.byteOffset + a.byteOffset);
            auto* coordinates = new SoCoordinate3;
            coordinates->point.setValues(0, int(a.count), reinterpret_cast<const float(*)[3]>(xyz));
            // Three indices a triangle, each closed with -1 as the face set takes them.
            const tinygltf::Accessor& ia = gltf.accessors[primitive.indices];
            const tinygltf::BufferView& iv = gltf.bufferViews[ia.bufferView];
            const uint8_t* raw = gltf.buffers[iv.buffer].data.data() + iv.byteOffset + ia.byteOffset;
            std::vector<int32_t> corners;
            // Indices 0, 1, 2, 0, 2, 3 become 0, 1, 2, -1, 0, 2, 3, -1. They may be stored in 16
            // or 32 bits, and reading them at the wrong width would give wrong corners, so the
            // accessor's component type decides.
            for (size_t i = 0; i < ia.count; ++i) {
                corners.push_back(ia.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT
                                      ? int32_t(reinterpret_cast<const uint16_t*>(raw)[i])
                                      : int32_t(reinterpret_cast<const uint32_t*>(raw)[i]));
                if (i % 3 == 2)
                    corners.push_back(-1);
            }
            auto* faces = new SoIndexedFaceSet;
            faces->coordIndex.setValues(0, int(corners.size()), corners.data());
            placed->addChild(coordinates);
            placed->addChild(faces);
        }
        root->addChild(placed);
    }
    C3DOffscreenRenderer renderer;
    C3DOffscreenRenderer::CRequest request;
    request.width = kSide;
    request.height = kSide;
    CPicture redrawn;
    ASSERT_EQ(renderer.Render(root.Get(), request, redrawn), C3DOffscreenRenderer::EStatus::kDone)
        << renderer.LastError();

    // Counts the pixels that show the text in both pictures and those that show it in at least
    // one.
    int both = 0, either = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Three bytes a pixel, used only as a sum, so it does not matter in which order either
            // picture keeps its channels. RowFromTop makes the rows of both run the same way.
            const uint8_t* e = exported.Picture().RowFromTop(y) + 3 * x;
            const uint8_t* r = redrawn.RowFromTop(y) + 3 * x;
            // The export is shaded, so even dim sides of the text must count, and an average above
            // 20 is enough. The redrawn text is flat white, so there the limit is about half
            // coverage of an edge pixel.
            const bool inExport = e[0] + e[1] + e[2] > 3 * 20;
            const bool inRedrawn = r[0] + r[1] + r[2] > 3 * 128;
            both += inExport && inRedrawn;
            either += inExport || inRedrawn;
        }
    }
    // At least 800 of the 40000 pixels must be covered. Two black pictures would otherwise compare
    // nothing, and the division below would have a zero divisor.
    ASSERT_GT(either, kSide * kSide / 50);
    // Edges differ by anti-aliasing and shading at most.
    EXPECT_GT(double(both) / either, 0.9);
}

// --- what the export does around the files

TEST_F(ModelExportTest, AnUnwritableFolderFailsWithTheReasonAndWritesNothing) {
    // Something to export, so that a failure comes from the folder and not from an empty scene.
    Scene().AddObject(CreateSolid(kTypeCube));
    for (EModelFormat format : {EModelFormat::kGlb, EModelFormat::kStl, EModelFormat::kThreeMf, EModelFormat::kObj}) {
        // The format is set in the request, so the neutral suffix does not matter and the same
        // path serves all four writers.
        const CModelExportResult result = Export(Scene(), format, m_dir / "missing/folder/model.out");
        EXPECT_FALSE(result.written) << ModelFormatName(format);
        EXPECT_FALSE(result.error.empty());
        EXPECT_TRUE(result.files.empty());
    }
    // The export must not create the folders it finds missing, even on the way to failing.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "missing"));
}

TEST_F(ModelExportTest, SelectionOnlyExportsTheSelectedObject) {
    Scene().AddObject(CreateSolid(kTypeCube));
    C3DSceneObject* sphere = Scene().AddObject(CreateSolid(kTypeSphere));
    CModelGatherOptions options;
    options.selectionOnly = true;
    // Adding an object does not select it, so nothing is gathered yet, and the export below has to
    // report failure instead of writing an empty file.
    EXPECT_TRUE(GatherModelScene(Scene(), options).objects.empty());
    // The request is filled here because the Export helper has no parameter for the selection.
    const CModelExportResult none = [&] {
        CModelExportRequest r;
        r.path = m_dir / "none.glb";
        r.selectionOnly = true;
        return ExportModel(Scene(), r);
    }();
    EXPECT_FALSE(none.written);
    Scene().SelectObject(sphere);
    const CModelScene model = GatherModelScene(Scene(), options);
    ASSERT_EQ(model.objects.size(), 1u);
    std::vector<std::string> unsupported;
    // The sphere gathered by itself gives the expected count, which shows that the one object
    // found is the sphere and not the cube.
    EXPECT_EQ(model.TriangleCount(), GatherModelObject(*sphere, unsupported).TriangleCount());
}

// A model's box is exported; its light, sound, picture and line are named once each, and
// the object's own texture node is not taken for one of them.
TEST_F(ModelExportTest, AModelsPartsWithoutCounterpartAreNamedOnce) {
    const std::string wrl = m_dir / "room.wrl";
    // Neither wood.png nor hum.wav is written beside the model: the test is about the nodes being
    // noticed, not about loading their files.
    WriteWholeFile(
        wrl,
        "#VRML V2.0 utf8\n"
        "Shape { appearance Appearance { texture ImageTexture { url \"wood.png\" } } geometry Box {} }\n"
        "Shape { geometry Box { size 1 1 1 } }\n"
        "PointLight { location 0 3 0 }\n"
        "Sound { source AudioClip { url \"hum.wav\" } }\n"
        "Shape { geometry IndexedLineSet { coord Coordinate { point [0 0 0, 1 1 1] } coordIndex [0 1 -1] } }\n");
    ASSERT_EQ(Scene().ImportModel(wrl), 0);
    // The whole file becomes a single scene object, however many shapes it holds.
    ASSERT_EQ(Scene().GetObjects().size(), 1u);
    const CModelScene model = GatherModelScene(Scene(), {});
    // Two boxes of six sides with two triangles each: 2 x 6 x 2 = 24. The line set adds none.
    EXPECT_EQ(model.TriangleCount(), 24u);
    // (The sound's clip is a field of the sound, named with it.)
    EXPECT_EQ(model.unsupported, (std::vector<std::string>{"VRMLImageTexture", "VRMLPointLight", "VRMLSound",
                                                           "VRMLIndexedLineSet (lines or points)"}));
}

TEST_F(ModelExportTest, ObjNamesItsMaterialsAndTextureFilesAndHoldsEveryTriangle) {
    C3DSceneObject* cube = Scene().AddObject(CreateSolid(kTypeCube));
    cube->SetDiffuseColour(C3DColour(1, 0.5f, 0));
    C3DSceneObject* textured = Scene().AddObject(CreateSolid(kTypeCylinder));
    auto texture = std::make_unique<C3DTexture>();
    C3DBitmap picture(C3DBitmap::kRowsBottomUp, C3DBitmap::kOrderRGB);
    ASSERT_TRUE(picture.Create(8, 4, 24));
    texture->CopyImage(picture);
    textured->SetTexture(std::move(texture), 1);
    const std::string path = m_dir / "box.obj";
    const CModelExportResult result = Export(Scene(), EModelFormat::kObj, path);
    ASSERT_TRUE(result.written) << result.error;
    // The OBJ itself, its material file and one PNG for the single texture. The last two take
    // their names from the OBJ's stem, box.
    EXPECT_EQ(result.files.size(), 3u);
    const std::string obj = ReadWholeFile(path);
    const std::string mtl = ReadWholeFile(m_dir / "box.mtl");
    EXPECT_NE(obj.find("mtllib box.mtl\n"), std::string::npos);
    EXPECT_NE(mtl.find("Kd 1 0.5 0\n"), std::string::npos);
    EXPECT_NE(mtl.find("map_Kd box-texture1.png\n"), std::string::npos);
    const std::vector<uint8_t> png = ReadAll(m_dir / "box-texture1.png");
    ASSERT_GT(png.size(), 8u);
    // A PNG starts with an eight-byte signature whose second byte is the letter P; more than eight
    // bytes means that something follows it.
    EXPECT_EQ(png[1], 'P');
    std::vector<std::string> unsupported;
    const size_t texturedCorners = 3 * GatherModelObject(*textured, unsupported).TriangleCount();
    size_t faces = 0, texCoords = 0, facesWithTexture = 0;
    // Steps from one line break to the next and takes the line after it, so the file's first line
    // is not looked at. On a last line without a break the length wraps to a huge number, which
    // substr cuts at the end of the text.
    for (size_t at = obj.find('\n'); at != std::string::npos; at = obj.find('\n', at + 1)) {
        const std::string line = obj.substr(at + 1, obj.find('\n', at + 1) - at - 1);
        if (line.rfind("f ", 0) == 0) {
            ++faces;
            // A corner is written v/vt/vn with a texture coordinate and v//vn without, so a face
            // line free of "//" is a textured one.
            facesWithTexture += line.find("//") == std::string::npos;
        }
        texCoords += line.rfind("vt ", 0) == 0;
    }
    EXPECT_EQ(faces, result.triangles);
    // Texture coordinates are written one for each corner of a textured triangle, without sharing,
    // and the untextured cube adds none.
    EXPECT_EQ(texCoords, texturedCorners);
    EXPECT_EQ(facesWithTexture * 3, texturedCorners);
}

// The suffix is matched without regard to case and taken from the file name alone: "dir.v2/A.GLTF"
// is glTF, while "dir.glb/x" and the bare "glb" have no suffix and give no format.
TEST(ModelFormat, FromSuffixAndName) {
    const struct {
        const char* path;
        std::optional<EModelFormat> format;
    } cases[] = {{"a.glb", EModelFormat::kGlb}, {"dir.v2/A.GLTF", EModelFormat::kGltf},
                 {"x.stl", EModelFormat::kStl}, {"x.3mf", EModelFormat::kThreeMf},
                 {"x.Obj", EModelFormat::kObj}, {"x.png", std::nullopt},
                 {"dir.glb/x", std::nullopt},   {"glb", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ModelFormatForPath(c.path), c.format) << c.path;
    // Name and format must convert back and forth without loss for all five formats, so a new
    // format needs its name in both functions.
    for (EModelFormat f :
         {EModelFormat::kGlb, EModelFormat::kGltf, EModelFormat::kStl, EModelFormat::kThreeMf, EModelFormat::kObj})
        EXPECT_EQ(ModelFormatByName(ModelFormatName(f)), f);
    EXPECT_TRUE(IsPrintFormat(EModelFormat::kThreeMf));
    EXPECT_FALSE(IsPrintFormat(EModelFormat::kGltf));
}
