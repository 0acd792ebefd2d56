// Feeds the text engine arbitrary text (any bytes: invalid UTF-8, control characters,
// every script, up to a thousand characters), a face, a bevel and its sizes, a justification
// and a complexity, through the text object as the program uses it, and checks that what
// it builds is sound: every triangle names vertices and normals that exist, no position is
// NaN, and the surface is closed and oriented (every edge used as often in one direction as
// in the other; a text without depth is a sheet of two faces, and a profile that turns back
// at an edge may leave a fin of two, so an edge may be used twice each way). Faces include
// ones that are not installed and an empty name; bevel sizes go past what the panels allow.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "scene/C3DText.h"
#include "scene/SceneLibrary.h"

namespace {

constexpr size_t kHeaderBytes = 6;
// Up to a thousand characters (the text tests build a line of 10,000 as well); longer
// texts are built without a bevel. Their letters still go through every step of the
// engine, and each input stays well inside the fuzzer's time limit with the instrumentation.
constexpr size_t kMaxTextBytes = 4000;
constexpr size_t kMaxBevelledTextBytes = 600;
const char* const kFonts[] = {"Arial", "Times New Roman:Bold", "Arial:Bold Italic", "DejaVu Sans", "No Such Face",
                              "",      "Courier New:Italic",   "Scheherazade"};

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckMesh(const CTextMesh& mesh) {
    const size_t vertices = mesh.VertexCount();
    const size_t normals = mesh.normals.size() / 3;
    Require(mesh.corners.size() == mesh.cornerNormals.size() && mesh.corners.size() % 3 == 0);
    for (size_t i = 0; i < mesh.corners.size(); ++i)
        Require(mesh.corners[i] < vertices && mesh.cornerNormals[i] < normals);
    for (float p : mesh.positions)
        Require(p == p);
    Require(mesh.IsClosed());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (InitSceneLibrary(), true);
    (void)started;
    if (size < kHeaderBytes || size > kHeaderBytes + kMaxTextBytes)
        return 0;
    C3DText text;
    text.BuildNodes();
    text.SetFont(kFonts[data[0] % (sizeof kFonts / sizeof *kFonts)], "");
    text.SetBold(data[1] & 1);
    text.SetItalic(data[1] & 2);
    text.SetJustification(1 + data[1] / 4 % 4);  // 4 is none of the three
    text.SetDepth(int(data[2]) - 20);
    text.SetBevelDepth(data[3] % 2 ? int(data[3]) : int(data[3]) - 128);
    const size_t textBytes = size - kHeaderBytes;
    text.SetBevelType(textBytes > kMaxBevelledTextBytes ? C3DBevelProfile::kNone
                                                        : data[4] % C3DBevelProfile::kBevelTypeCount);
    text.SetComplexity(data[5] % 101);
    text.SetText(std::string(reinterpret_cast<const char*>(data + kHeaderBytes), textBytes));
    CheckMesh(text.GetGeometry().mesh);
    return 0;
}
