#pragma once
// Extruded, optionally bevelled 3D text, drawn by the scene graph's text node with a font
// node that Coin resolves through fontconfig to real outline fonts ("Arial" finds a
// metric-compatible face). The text owns its bevel profile; the profile's group sits
// between the font node and the text node, so its cross-section applies to the text.
//
// Subtree after the shared nodes of every scene object: font, profile group, text.
// Sizes are integer steps: depth * 0.1 is the profile's depth offset (half the straight
// extrusion), bevel depth * 0.05 its bevel scale.

#include <memory>
#include <string>
#include <vector>

#include "scene/C3DBevelProfile.h"
#include "scene/C3DSceneObject.h"

class SoFont;
class SoText3;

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
    static std::unique_ptr<C3DText> CreateForInsert(const std::string& text,
                                                    const std::string& fontName);

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;
    void UpdateNodes() override;
    void SaveRenderState() override;
    void RestoreRenderState() override;
    void EnterDraftMode() override;

    // Lines are separated by carriage returns; line feeds are ignored.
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
    const C3DBevelProfile& GetProfile() const { return *m_profile; }

    SoFont* FontNode() const { return m_fontNode; }
    SoText3* TextNode() const { return m_textNode; }

private:
    void SplitIntoLines();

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
    SoText3* m_textNode = nullptr;
    int32_t m_lineCount = 0;
};

// The text's lines: a carriage return ends a line (empty lines included), line feeds are
// skipped, and a last line is kept only when it is not empty.
std::vector<std::string> SplitTextLines(const std::string& text);
// The face part of a font name: everything before its first colon, at most 255 characters.
std::string FaceOfFontName(const std::string& fontName);
// The font name the font node takes for a face in a style: "Arial", "Arial:Bold",
// "Arial:Italic" or "Arial:Bold Italic".
std::string StyledFontName(const std::string& face, bool bold, bool italic);
