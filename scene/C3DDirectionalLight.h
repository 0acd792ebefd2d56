#pragma once
// The floodlight: an overall directional light with four fixed levels.

#include "scene/C3DLight.h"
#include "scene/CNodeRef.h"

class SoDirectionalLight;

class C3DDirectionalLight : public C3DLight {
    ORVIA_DECLARE_SERIAL(C3DDirectionalLight)
public:
    enum ELevel : int { kLevelOff = 0, kLevelDim = 1, kLevelNormal = 2, kLevelBright = 3 };

    C3DDirectionalLight();
    explicit C3DDirectionalLight(const C3DVec& direction);
    C3DDirectionalLight(const C3DDirectionalLight& other);
    C3DDirectionalLight& operator=(const C3DDirectionalLight& other);
    ~C3DDirectionalLight() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;
    void UpdateNodes() override;
    SoNode* GetRootNode() const override;
    const C3DColour& SetColour(const C3DColour& colour) override;
    void SetOn(int on) override;
    void SetIntensity(int percent) override;
    void SetDirection(const C3DVec& direction) override;

    // The studio's floodlight commands: switch to a level (off, dim, normal, bright).
    void SetLevel(int level);
    int GetLevel() const { return m_level; }

    // The intensity (percent) a level stands for, and the level an intensity stood for in
    // files that did not store the level.
    static int IntensityForLevel(int level);
    static int LevelFromIntensity(int intensity);

    SoDirectionalLight* LightNode() const { return m_node.Get(); }

private:
    CNodeRef<SoDirectionalLight> m_node;
    int32_t m_level = kLevelDim;
};
