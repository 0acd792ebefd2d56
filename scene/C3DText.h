#pragma once
// Extruded, optionally bevelled 3D text. Its letters are our own geometry (text/): shaped
// in every script, set in the chosen face with fallback faces for what it lacks, and swept
// along the bevel profile into closed solids. The geometry is built when the text, font,
// justification, profile or complexity changes, and kept: every render pass, redraw, drag
// and preview draws the same nodes. The last two geometries are kept, so leaving the
// coarser look of a drag does not build the full one again.
//
// Subtree after the shared nodes of every scene object: the font node (the font name, as
// the graph records it), the profile group (its points, as the graph records them), and
// the shape: coordinates, normals, texture coordinates and the face set of the triangles.
// Sizes are integer steps: depth * 0.1 is the profile's depth offset (half the straight
// extrusion), bevel depth * 0.05 its bevel scale.

#include <memory>
#include <string>
#include <vector>

#include "scene/C3DBevelProfile.h"
#include "scene/C3DSceneObject.h"
#include "scene/CTextShape.h"
#include "text/TextGeometry.h"

class SoFont;

enum ETextJustification : int { kJustifyLeft = 1, kJustifyRight = 2, kJustifyCentre = 3 };

class C3DText : public C3DSceneObject {
    ORVIA_DECLARE_SERIAL(C3DText)
public:
    static constexpr float kFontSize = 8.0f;
    // Format versions from which the record holds the style flags and the face name.
    static constexpr int kFirstStyleVersion = 2;
    static constexpr int kFirstFaceNameVersion = 11;
    // The sizes a new text is given when inserted, in steps.
    static constexpr int kInsertDepth = 10;
    static constexpr int kInsertBevelDepth = 50;

    C3DText();
    // All values and the profile copied; the copy has no nodes until built.
    C3DText(const C3DText& other);
    // Assigns the look, placement, text, font, sizes and profile and rewrites the nodes
    // (the target must be built); used by undo to put a saved state back.
    C3DText& operator=(const C3DText& other);
    ~C3DText() override;

    // A new text made the way the document inserts one, ready for the scene: built, text
    // and font set (the font name is also the face name), centred on its bounding box,
    // turned to the starting rotation, no bevel, depth 10 and bevel depth 50. The caller
    // then hands it to the scene (AddObject, which does not resize an object that is
    // already built), applies the scene's NormaliseSize to it, records the "Insert Text"
    // undo step, places it at a point if wanted, and selects it.
    static std::unique_ptr<C3DText> CreateForInsert(const std::string& text, const std::string& fontName);

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;
    void UpdateNodes() override;
    void SaveRenderState() override;
    void RestoreRenderState() override;
    void EnterDraftMode() override;
    void SetComplexity(int percent) override;

    // The most characters a text holds. The Text panel takes 100; documents, templates and
    // merge answers come from files, and each character costs the geometry time and memory
    // (20,000 took 21 s and 1 GB), so longer texts are cut where they are read.
    static constexpr size_t kMaxTextCharacters = 10000;
    // The text cut after kMaxTextCharacters characters (UTF-8 sequences kept whole); true
    // when it was cut.
    static bool CutToTextLimit(std::string& text);

    // Lines are separated by carriage returns; line feeds are ignored. Cut to the limit.
    void SetText(const std::string& text);
    // An empty font name becomes "Times New Roman".
    void SetFont(const std::string& fontName, const std::string& faceName);
    void SetBold(int bold);
    void SetItalic(int italic);
    // Realigns the lines and moves the object so its bounding-box centre stays put.
    void SetJustification(int justification);
    void SetDepth(int depth);
    void SetBevelDepth(int bevelDepth);
    // The profile's type, then its depth and bevel depth from this text's values.
    void SetBevelType(int type);
    int GetBevelType() const { return m_profile->GetBevelType(); }
    // Scales so the bounding box takes the width (x) and depth (z) of the given box; the
    // height follows the width, so the text keeps its proportions.
    void FitTextToBox(const C3DBox& box);

    const std::string& GetText() const { return m_text; }
    const std::string& GetFontName() const { return m_fontName; }
    const std::string& GetFaceName() const { return m_faceName; }
    int GetJustification() const { return m_justification; }
    int GetDepth() const { return m_depth; }
    int GetBevelDepth() const { return m_bevelDepth; }
    int GetBold() const { return m_bold; }
    int GetItalic() const { return m_italic; }
    int GetLineCount() const { return m_lineCount; }
    // The lines as drawn (UTF-8).
    const std::vector<std::string>& GetLines() const { return m_lines; }
    const C3DBevelProfile& GetProfile() const { return *m_profile; }
    // The geometry drawn now (empty before the nodes are built): its mesh, and which faces
    // drew what of the text.
    const CTextGeometry& GetGeometry() const;

    SoFont* FontNode() const { return m_fontNode; }
    const CTextShape& Shape() const { return m_shape; }

private:
    void SplitIntoLines();
    // Builds the geometry for the current values, or takes the kept one made for them.
    void RebuildGeometry();
    CTextGeometryRequest GeometryRequest() const;

    std::string m_text = "Orvia";
    std::string m_fontName = "Arial";
    std::string m_faceName = "Arial";
    std::unique_ptr<C3DBevelProfile> m_profile;
    int32_t m_justification = kJustifyCentre;
    int32_t m_savedBevelType = C3DBevelProfile::kNone;
    int32_t m_depth = 0;
    int32_t m_bevelDepth = 0;
    int32_t m_bold = 0;
    int32_t m_italic = 0;
    SoFont* m_fontNode = nullptr;
    CTextShape m_shape;
    std::vector<std::string> m_lines;
    int32_t m_lineCount = 0;
    struct CKeptGeometry {
        CTextGeometryRequest request;
        std::shared_ptr<const CTextGeometry> geometry;
    };
    CKeptGeometry m_shown;     // in the nodes now
    CKeptGeometry m_previous;  // the one before, kept for a quick way back
};

// The text's lines: a carriage return ends a line (empty lines included), line feeds are
// skipped, and a last line is kept only when it is not empty.
std::vector<std::string> SplitTextLines(const std::string& text);
// The face part of a font name: everything before its first colon, at most 255 characters.
std::string FaceOfFontName(const std::string& fontName);
// The font name the font node takes for a face in a style: "Arial", "Arial:Bold",
// "Arial:Italic" or "Arial:Bold Italic".
std::string StyledFontName(const std::string& face, bool bold, bool italic);
