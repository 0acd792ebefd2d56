// Builds the program's own gallery library from the pictures and models in the data folder
// (scripts/build-gallery runs it after drawing the pictures): every item is made the way the
// Library panel makes items while the library is being built, so each is a library item
// naming a bare file in its media folder, with a thumbnail rendered offscreen.
//
//   gallery_build DATA_FOLDER
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "gallery/CGalleryStore.h"
#include "gallery/GalleryPreview.h"
#include "scene/C3DBase.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DScene.h"
#include "scene/C3DSpotLight.h"
#include "scene/SceneLibrary.h"
#include "scene/C3DVRML.h"

namespace {

namespace fs = std::filesystem;

// The same shape under two numberings: entryType is stored in the item, while sceneType only tells
// the preview renderer what to draw. They have to be kept in step by hand.
struct CObjectItem {
    const char* name;
    int32_t entryType;
    int sceneType;
};
const CObjectItem kObjects[] = {
    {"Text", GalleryEntryType::kText, kTypeText},
    {"Cube", GalleryEntryType::kCube, kTypeCube},
    {"Cylinder", GalleryEntryType::kCylinder, kTypeCylinder},
    {"Sphere", GalleryEntryType::kSphere, kTypeSphere},
    {"Floor", GalleryEntryType::kFloor, kTypeMesh},
    {"Cone", GalleryEntryType::kCone, kTypeCone},
    {"Torus", GalleryEntryType::kTorus, kTypeTorus},
    {"Star", GalleryEntryType::kStar, kTypeStarA},
    {"Dodecahedron", GalleryEntryType::kDodecahedron, kTypeDodecahedron},
    {"Pyramid", GalleryEntryType::kPyramid, kTypePyramid},
    {"Hemisphere", GalleryEntryType::kHemisphere, kTypeHemisphere},
};

// Transparency comes before ambient and emissive, so a row that needs either colour must spell out
// the arguments ahead of it. "Gold" passes 0 for transparency just to reach its own ambient
// colour.
C3DMaterial Material(C3DColour diffuse, C3DColour specular, float shininess, float transparency = 0,
                     C3DColour ambient = C3DColour(0.2f, 0.2f, 0.2f), C3DColour emissive = C3DColour()) {
    C3DMaterial m;
    m.diffuse = diffuse;
    m.specular = specular;
    m.shininess = shininess;
    m.transparency = transparency;
    m.ambient = ambient;
    m.emissive = emissive;
    return m;
}

// The texture must be "" and never null when there is none, because main reads its first character
// and also assigns it to a string.
struct CMaterialItem {
    const char* name;
    C3DMaterial material;
    const char* texture;  // in the textures folder, or ""
    int frequency;
};
// These two must stay above kMaterials. Objects with run-time initialisation in one source file
// are set up in order of definition, so a table placed earlier could copy the colours before they
// have their values.
const C3DColour kWhite(1, 1, 1);
const C3DColour kGrey(0.5f, 0.5f, 0.5f);
// Textured rows use white as the diffuse colour and leave the pattern to the picture. "Glow" and
// "Lava" repeat the default ambient colour only to get to the emissive one. ShippedGalleryTest
// looks up "Marble" by name and expects at least four textured rows.
const CMaterialItem kMaterials[] = {
    {"Gold", Material({0.85f, 0.62f, 0.12f}, {1, 0.9f, 0.5f}, 0.8f, 0, {0.3f, 0.2f, 0.05f}), "", 1},
    {"Silver", Material({0.75f, 0.75f, 0.78f}, kWhite, 0.9f), "", 1},
    {"Copper", Material({0.72f, 0.36f, 0.18f}, {1, 0.7f, 0.55f}, 0.7f), "", 1},
    {"Bronze", Material({0.55f, 0.4f, 0.15f}, {0.8f, 0.65f, 0.4f}, 0.5f), "", 1},
    {"Chrome", Material({0.45f, 0.47f, 0.5f}, kWhite, 1.0f), "", 1},
    {"Ruby Glass", Material({0.85f, 0.05f, 0.1f}, kWhite, 0.9f, 0.35f), "", 1},
    {"Emerald", Material({0.05f, 0.65f, 0.25f}, kWhite, 0.85f, 0.2f), "", 1},
    {"Sapphire", Material({0.08f, 0.2f, 0.8f}, kWhite, 0.85f, 0.2f), "", 1},
    {"Clear Glass", Material({0.8f, 0.9f, 1}, kWhite, 1.0f, 0.6f), "", 1},
    {"Red Plastic", Material({0.9f, 0.1f, 0.08f}, kGrey, 0.4f), "", 1},
    {"Blue Plastic", Material({0.1f, 0.3f, 0.9f}, kGrey, 0.4f), "", 1},
    {"Matte White", Material({0.92f, 0.92f, 0.9f}, C3DColour(), 0.1f), "", 1},
    {"Black Gloss", Material({0.05f, 0.05f, 0.06f}, kWhite, 0.9f), "", 1},
    {"Glow", Material({1, 0.9f, 0.3f}, C3DColour(), 0.2f, 0, {0.2f, 0.2f, 0.2f}, {0.7f, 0.55f, 0.1f}), "", 1},
    {"Wood", Material(kWhite, {0.2f, 0.2f, 0.2f}, 0.2f), "wood.jpg", 1},
    {"Marble", Material(kWhite, {0.6f, 0.6f, 0.6f}, 0.7f), "marble.jpg", 1},
    {"Granite", Material(kWhite, {0.4f, 0.4f, 0.4f}, 0.5f), "granite.jpg", 2},
    {"Checkers", Material(kWhite, {0.3f, 0.3f, 0.3f}, 0.4f), "checker.jpg", 1},
    {"Brick", Material(kWhite, C3DColour(), 0.1f), "brick.jpg", 2},
    {"Candy Stripes", Material(kWhite, {0.5f, 0.5f, 0.5f}, 0.6f), "stripes.jpg", 2},
    {"Lava", Material(kWhite, C3DColour(), 0.2f, 0, {0.2f, 0.2f, 0.2f}, {0.3f, 0.05f, 0}), "lava.jpg", 1},
    {"Camouflage", Material(kWhite, C3DColour(), 0.1f), "camouflage.jpg", 3},
};

struct CBackgroundItem {
    const char* name;
    const char* file;
};
const CBackgroundItem kBackgrounds[] = {
    {"Sunset", "sunset.jpg"},
    {"Sunset over Water", "sunset over water.jpg"},
    {"Dawn", "dawn.jpg"},
    {"Clouds", "clouds.jpg"},
    {"Ocean", "ocean.jpg"},
    {"Aurora", "aurora.jpg"},
    {"Fire", "fire.jpg"},
    {"Night Sky", "night sky.jpg"},
    {"Starry Night", "night.jpg"},
    {"Studio", "studio.jpg"},
    {"Studio Warm", "studio warm.jpg"},
    {"Studio Blue", "studio blue.jpg"},
    {"Blue Glow", "blue glow.jpg"},
    {"Purple Haze", "purple haze.jpg"},
    {"Stage", "stage.jpg"},
    {"Bokeh Gold", "bokeh gold.jpg"},
    {"Bokeh Blue", "bokeh blue.jpg"},
    {"Stadium Lights", "stadium lights.jpg"},
    {"Confetti", "confetti.jpg"},
    {"Snowfall", "snowfall.jpg"},
    {"Forest", "forest.jpg"},
    {"Dunes", "dunes.jpg"},
    {"Brushed Steel", "brushed steel.jpg"},
    {"Wood", "wood.jpg"},
    {"Marble", "marble.jpg"},
    {"Paper", "paper.jpg"},
    {"Slate", "slate.jpg"},
};

// A scheme is where its three spotlights stand as well as their colours: the spotlights
// shine every way (their cone is wider than a half-sphere), so their places alone decide
// from where an object is lit. The text sits at the origin, the camera on +z.
struct CLightItem {
    const char* name;
    C3DColour colours[3];
    C3DVec locations[3];
    int floodlightLevel;
};
const C3DColour kBlack(0, 0, 0);
const CLightItem kLights[] = {
    // key high on the left, a dim fill low on the right, a rim from behind
    {"Studio White", {kWhite, {0.45f, 0.45f, 0.45f}, kWhite}, {{-40, 40, 50}, {45, -5, 40}, {0, 30, -50}}, 2},
    // the sun high in front, sky light from both sides
    {"Daylight",
     {{0.9f, 0.9f, 0.85f}, {0.6f, 0.6f, 0.55f}, {0.5f, 0.55f, 0.65f}},
     {{10, 80, 30}, {-60, 20, 30}, {60, 20, 30}},
     2},
    // everything from straight above
    {"Top Light", {kWhite, {0.8f, 0.8f, 0.8f}, {0.8f, 0.8f, 0.8f}}, {{0, 80, 5}, {-15, 80, 0}, {15, 80, 0}}, 0},
    // a low sun from the left, its warm bounce from the right, a violet sky from below
    {"Sunset Glow",
     {{1, 0.5f, 0.1f}, {0.8f, 0.35f, 0.3f}, {0.35f, 0.15f, 0.4f}},
     {{-70, 3, 20}, {60, 0, 10}, {0, -40, 40}},
     1},
    // two lights behind the object outline it; a faint one in front
    {"Back Light", {kWhite, kWhite, {0.25f, 0.25f, 0.3f}}, {{-35, 25, -60}, {35, 25, -60}, {0, 0, 60}}, 0},
    // red, green and blue spots from three sides, white where they meet
    {"Theatre", {{1, 0.1f, 0.1f}, {0.1f, 1, 0.1f}, {0.15f, 0.2f, 1}}, {{-50, 40, 40}, {0, 60, 40}, {50, 40, 40}}, 0},
    // pale blue from high behind on the left
    {"Moonlight",
     {{0.55f, 0.65f, 1}, {0.25f, 0.3f, 0.55f}, {0.15f, 0.15f, 0.3f}},
     {{-40, 50, -30}, {30, 20, 40}, {0, -20, 40}},
     1},
    // cool rims from both sides, a pale front
    {"Cool Steel",
     {{0.7f, 0.85f, 1}, {0.7f, 0.85f, 1}, {0.75f, 0.8f, 0.9f}},
     {{-60, 10, -10}, {60, 10, -10}, {0, 20, 60}},
     2},
    // a low lamp in front on the left, warm light from the ceiling
    {"Warm Room",
     {{1, 0.8f, 0.55f}, {0.8f, 0.6f, 0.35f}, {1, 0.85f, 0.6f}},
     {{-30, -10, 40}, {40, 30, 30}, {0, 60, 0}},
     2},
    // one hard light from the side, nothing else
    {"Drama", {kWhite, kBlack, kBlack}, {{-60, 20, 15}, {0, 0, 0}, {0, 0, 0}}, 0},
    // colours from the sides and below
    {"Disco", {{1, 0, 0.6f}, {0, 1, 0.3f}, {0.2f, 0.3f, 1}}, {{-50, 30, 30}, {50, 30, 30}, {0, -40, 30}}, 0},
    // magenta and cyan from below, a magenta rim from behind
    {"Neon", {{1, 0.1f, 0.9f}, {0.1f, 0.9f, 1}, {1, 0.1f, 0.9f}}, {{-30, -40, 30}, {30, -40, 30}, {0, 40, -30}}, 1},
};

struct CModelItem {
    const char* name;
    const char* file;
};
const CModelItem kModels[] = {
    {"Crate", "crate.wrl"},   {"House", "house.wrl"},     {"Lighthouse", "lighthouse.wrl"}, {"Planet", "planet.wrl"},
    {"Rocket", "rocket.wrl"}, {"Snowman", "snowman.wrl"}, {"Fir Tree", "tree.wrl"},
};

class CBuilder {
public:
    // The old items are removed first, so that an item dropped from the tables also disappears
    // from the library and none is left to clash with a new one. Only files with the item
    // extension go. The folders are created before ListCategories, which therefore finds all five
    // even in an empty root.
    explicit CBuilder(const std::string& data) : m_data(data) {
        m_store.SetRoot(data + "/Gallery");
        for (int kind = 0; kind < GalleryKinds::kCategoryCount; ++kind) {
            const fs::path folder = fs::path(m_store.GetRoot()) / GalleryKinds::FolderName(EGalleryKind(kind));
            fs::create_directories(folder);
            for (const fs::directory_entry& e : fs::directory_iterator(folder))
                if (e.path().extension() == CGalleryEntry::kItemExtension)
                    fs::remove(e.path());
        }
        m_store.ListCategories();
        // Category uses the kind as a position in the sorted list, so an extra folder could send
        // items to the wrong place. Counted as a failure, it makes the program return 1.
        if (!m_store.HasStandardCategories())
            Fail("the gallery root holds other folders among the five");
    }

    int Failures() const { return m_failures; }

    // Must come before the Add calls of that kind, as AddEntry is not told the category.
    void Category(EGalleryKind kind) { m_store.SelectCategory(int(kind)); }

    // A new library item whose thumbnail comes from `picture` (deleted when it is a preview).
    void Add(std::unique_ptr<CGalleryEntry> entry, const std::string& picture, bool preview) {
        // The source is the picture's path at this point; AddEntry replaces it with the item's
        // bare file name, as "Gold.oll" in GalleryStoreTest.
        entry->libraryItem = 1;
        entry->pictureSource = picture;
        entry->deleteSource = preview;
        // Copied because the entry is moved into the store below, while the messages still need
        // its name.
        const std::string name = entry->name;
        std::string why;
        // AddEntry accepts a missing picture and falls back to the default thumbnail, so without
        // this check such items would enter the library unnoticed.
        if (!fs::exists(picture))
            Fail(name + ": no picture " + picture);
        else if (m_store.AddEntry(std::move(entry), true, &why) < 0)
            Fail(name + ": " + why);
        else
            std::cout << "  " << name << "\n";
    }

    std::string Preview() const { return m_temp.File(GalleryPreview::kPreviewFileName); }
    std::string Media(const char* folder, const std::string& file) const {
        return m_data + "/" + folder + "/" + file;
    }
    void Fail(const std::string& what) {
        std::cerr << "gallery_build: " << what << "\n";
        ++m_failures;
    }

private:
    std::string m_data;
    CGalleryStore m_store;
    CPrivateTempFolder m_temp;
    int m_failures = 0;
};

// Sets only what every kind of item needs. The caller fills in the fields of its own kind, and Add
// marks the result as a library item.
std::unique_ptr<CGalleryEntry> Entry(const char* name, int32_t type) {
    auto entry = std::make_unique<CGalleryEntry>();
    entry->name = name;
    entry->entryType = type;
    return entry;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gallery_build DATA_FOLDER\n";
        return 2;
    }
    InitSceneLibrary();
    const std::string data = argv[1];
    C3DVRML::SetModelFolder(data + "/VRML");
    CBuilder b(data);

    std::cout << "Objects\n";
    b.Category(EGalleryKind::kObjects);
    for (const CObjectItem& o : kObjects) {
        if (!GalleryPreview::RenderObject(o.sceneType, b.Preview()))
            b.Fail(std::string(o.name) + ": no preview");
        b.Add(Entry(o.name, o.entryType), b.Preview(), true);
    }

    std::cout << "Materials\n";
    b.Category(EGalleryKind::kMaterials);
    for (const CMaterialItem& m : kMaterials) {
        auto entry = Entry(m.name, GalleryEntryType::kMaterial);
        entry->material = m.material;
        entry->dataFile = m.texture;
        entry->textureFrequency = m.frequency;
        const std::string texture = *m.texture ? b.Media("Bitmaps/Textures", m.texture) : std::string();
        if (!GalleryPreview::RenderMaterial(m.material, texture, m.frequency, 1, b.Preview()))
            b.Fail(std::string(m.name) + ": no preview");
        b.Add(std::move(entry), b.Preview(), true);
    }

    std::cout << "Backgrounds\n";
    b.Category(EGalleryKind::kBackgrounds);
    for (const CBackgroundItem& g : kBackgrounds) {
        auto entry = Entry(g.name, GalleryEntryType::kBackground);
        entry->dataFile = g.file;
        b.Add(std::move(entry), b.Media("Bitmaps/Backgrounds", g.file), false);
    }

    std::cout << "Lights\n";
    b.Category(EGalleryKind::kLights);
    for (const CLightItem& l : kLights) {
        auto entry = Entry(l.name, GalleryEntryType::kLightScheme);
        entry->floodlightLevel = l.floodlightLevel;
        C3DScene lit;
        for (size_t i = 0; i < 3; ++i) {
            entry->spotLocations[i] = l.locations[i];
            entry->spotColours[i] = l.colours[i];
            lit.GetLights()[i]->SetLocation(l.locations[i]);
            // The preview aims each light at the object: the scheme is judged by its places.
            lit.GetLights()[i]->SetDirection(C3DVec(-l.locations[i].x, -l.locations[i].y, -l.locations[i].z));
            lit.GetLights()[i]->SetColour(l.colours[i]);
            lit.GetLights()[i]->SetOn(1);
        }
        lit.SetFloodlightLevel(l.floodlightLevel);
        if (!GalleryPreview::RenderLights(lit, b.Preview()))
            b.Fail(std::string(l.name) + ": no preview");
        b.Add(std::move(entry), b.Preview(), true);
    }

    std::cout << "3D Objects\n";
    b.Category(EGalleryKind::kModels);
    for (const CModelItem& m : kModels) {
        auto entry = Entry(m.name, GalleryEntryType::kModel);
        entry->dataFile = m.file;
        if (!GalleryPreview::RenderModel(b.Media("VRML", m.file), b.Preview()))
            b.Fail(std::string(m.name) + ": the model does not read");
        b.Add(std::move(entry), b.Preview(), true);
    }
    return b.Failures() == 0 ? 0 : 1;
}
