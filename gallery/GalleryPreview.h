#pragma once
// The pictures new items get as thumbnails: a small scene of their own, rendered offscreen
// at full quality through the scene's export door.
//
// The pictures are written into a private temporary folder (made with mkdtemp, readable
// by the user alone, removed with everything in it when the folder object goes), never to
// a fixed name in the current directory where another program, or a link planted there,
// could meet them.

#include <string>

struct C3DMaterial;
class C3DScene;

class CPrivateTempFolder {
public:
    CPrivateTempFolder();
    ~CPrivateTempFolder();
    CPrivateTempFolder(const CPrivateTempFolder&) = delete;
    CPrivateTempFolder& operator=(const CPrivateTempFolder&) = delete;

    // Empty when no folder could be made.
    const std::string& GetPath() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

namespace GalleryPreview {

inline constexpr char kPreviewFileName[] = "preview.bmp";

// Each renders its preview scene to `picturePath` (a BMP of 300 x 180 at 24 bits, framed
// for that size) and returns false when nothing could be rendered.
//
// A model read from the file, scaled to the usual size, centred at the origin, under a
// bright floodlight. False when the model cannot be read.
bool RenderModel(const std::string& modelPath, const std::string& picturePath);
// A turned cube with the material (and the texture picture at that frequency, when one is
// given), lit by three fixed spotlights.
bool RenderMaterial(const C3DMaterial& material, const std::string& textureFile, int frequency, int viewTextures,
                    const std::string& picturePath);
// A built-in object of that scene type code (text shows "Orvia"), turned so its shape
// shows, in the material preview's light; for the items of the program's Objects folder.
bool RenderObject(int sceneType, const std::string& picturePath);
// A shiny torus under the scene's first three spotlights and its floodlight.
bool RenderLights(const C3DScene& lightsOf, const std::string& picturePath);

}  // namespace GalleryPreview
