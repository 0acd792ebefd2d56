#pragma once
// A placeable shape: everything that has a material, a texture and a subtree of its own in
// the scene graph. The stored values (what documents hold) and the nodes are kept in step:
// every setter writes both, and UpdateNodes rewrites the nodes from the values.
//
// Subtree, in order under the root separator: pick style, complexity, shape hints, draw
// style, texture-coordinate transform, texture, transform, material, then the shape node(s)
// the concrete class appends. The object holds one reference on its root for its whole life
// (the scene graph holds another while the object is in the scene), so the root lives while
// the graph holds it or the object exists, detached for undo or not.

#include <memory>

#include "scene/C3DBase.h"
#include "scene/C3DMaterial.h"
#include "scene/C3DTexture.h"
#include "scene/CNodeRef.h"

class SoComplexity;
class SoDrawStyle;
class SoMaterial;
class SoPickStyle;
class SoSeparator;
class SoShapeHints;
class SoTexture2;
class SoTexture2Transform;
class SoTransform;

// Draw styles and pick styles, as the scene graph's enumerations number them.
enum : int { kDrawFilled = 0, kDrawLines = 1, kDrawPoints = 2, kDrawInvisible = 3 };
enum : int { kPickShape = 0, kPickBoundingBox = 1, kPickUnpickable = 2 };

class C3DSceneObject : public C3DBase {
    ORVIA_DECLARE_SERIAL(C3DSceneObject)
public:
    C3DSceneObject();
    C3DSceneObject(const C3DSceneObject& other);
    // Assigns the look and placement (not the name, type, pick style or model scale) and
    // rewrites the nodes.
    C3DSceneObject& operator=(const C3DSceneObject& other);
    ~C3DSceneObject() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;
    void UpdateNodes() override;
    SoNode* GetRootNode() const override;

    virtual void MoveBy(const C3DVec& d);
    virtual void RotateBy(const C3DRotation& r);
    // Adds d to the scale component-wise.
    virtual void ScaleBy(const C3DVec& d);
    virtual void SaveRenderState();
    virtual void RestoreRenderState();
    virtual void EnterDraftMode();
    virtual void CentreOnBoundingBox();
    virtual bool OwnsNode(const SoNode* node) const;
    virtual float GetModelScale() const { return m_modelScale; }
    virtual void ComputeModelScale() {}

    void SetTranslation(const C3DVec& t);
    void SetScale(const C3DVec& s);
    void SetCenter(const C3DVec& c);
    void SetRotation(const C3DRotation& r);
    void SetTransform(const C3DTransform& t);
    void SetDrawStyle(int style);
    void SetPickStyle(int style);
    virtual void SetComplexity(int percent);
    void SetTransparency(float t);
    void SetShininess(int percent);
    void SetDiffuseColour(const C3DColour& c);
    void SetMaterial(const C3DMaterial& m);
    // Takes ownership of the texture and shows it or not.
    void SetTexture(std::unique_ptr<C3DTexture> texture, int on);
    void ApplyTexture(int on);
    // The subtree's bounding box in placement space (the object's own transform included).
    void GetBoundingBox(C3DBox& out) const;
    void FitToSize(const C3DBox& target);

    int GetComplexity() const { return m_complexity; }
    int GetTextureOn() const { return m_textureOn; }
    const C3DMaterial& GetMaterial() const { return m_material; }
    int GetDrawStyle() const { return m_drawStyle; }
    int GetPickStyle() const { return m_pickStyle; }
    const C3DTexture& GetTexture() const { return *m_texture; }
    C3DTexture& GetTexture() { return *m_texture; }
    int GetTransparencyPercent() const { return m_transparencyPercent; }
    int GetShininessPercent() const { return m_shininessPercent; }

    // The subtree's nodes (null until built).
    SoSeparator* RootNode() const { return m_root.Get(); }
    SoMaterial* MaterialNode() const { return m_materialNode; }
    SoTransform* TransformNode() const { return m_transformNode; }
    SoTexture2* TextureNode() const { return m_textureNode; }
    SoTexture2Transform* TextureTransformNode() const { return m_textureTransform; }
    SoComplexity* ComplexityNode() const { return m_complexityNode; }
    SoDrawStyle* DrawStyleNode() const { return m_drawStyleNode; }
    SoPickStyle* PickStyleNode() const { return m_pickStyleNode; }
    SoShapeHints* ShapeHintsNode() const { return m_shapeHints; }

protected:
    void WriteMaterialNode();

    int32_t m_complexity = 100;
    int32_t m_textureOn = 0;
    C3DMaterial m_material;
    int32_t m_drawStyle = kDrawFilled;
    int32_t m_pickStyle = kPickBoundingBox;
    std::unique_ptr<C3DTexture> m_texture;
    int32_t m_savedComplexity = 100;
    float m_savedTransparency = 0;
    int32_t m_savedTextureOn = 0;
    int32_t m_savedTextureQuality = C3DTexture::kDefaultQuality;
    int32_t m_savedDrawStyle = kDrawFilled;
    int32_t m_transparencyPercent = 0;
    int32_t m_shininessPercent = 50;
    float m_modelScale = 1.0f;

    CNodeRef<SoSeparator> m_root;
    SoTexture2Transform* m_textureTransform = nullptr;
    SoTexture2* m_textureNode = nullptr;
    SoComplexity* m_complexityNode = nullptr;
    SoDrawStyle* m_drawStyleNode = nullptr;
    SoPickStyle* m_pickStyleNode = nullptr;
    SoTransform* m_transformNode = nullptr;
    SoMaterial* m_materialNode = nullptr;
    SoShapeHints* m_shapeHints = nullptr;
};
