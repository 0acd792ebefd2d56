/*
 * Pairs a light's settings with the Inventor node that shows them. The stored members are what
 * gets copied, saved and read back. The node is made by BuildNodes and follows them through
 * UpdateNodes and the setters.
 */
#pragma once
// A coloured spotlight with a location and a cone.

#include "scene/C3DLight.h"
#include "scene/CNodeRef.h"

class SoSpotLight;

class C3DSpotLight : public C3DLight {
    ORVIA_DECLARE_SERIAL(C3DSpotLight)
public:
    static constexpr float kDefaultCutOffAngle = 1.7f;  // radians, half-angle of the cone
    static constexpr float kDropOffRate = 1.0f;

    C3DSpotLight();
    C3DSpotLight(const C3DVec& location, const C3DVec& direction);
    C3DSpotLight(const C3DSpotLight& other);
    C3DSpotLight& operator=(const C3DSpotLight& other);
    ~C3DSpotLight() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;
    void UpdateNodes() override;
    SoNode* GetRootNode() const override;
    const C3DColour& SetColour(const C3DColour& colour) override;
    void SetOn(int on) override;
    void SetIntensity(int percent) override;
    void SetDirection(const C3DVec& direction) override;

    void SetLocation(const C3DVec& location);
    const C3DVec& GetLocation() const { return m_location; }
    float GetCutOffAngle() const { return m_cutOffAngle; }
    // Takes the same half-angle in radians as the default above.
    void SetCutOffAngle(float radians);

    SoSpotLight* LightNode() const { return m_node.Get(); }

private:
    C3DVec m_location;
    float m_cutOffAngle = kDefaultCutOffAngle;
    // Empty until BuildNodes, so LightNode and GetRootNode have no node to give before then.
    CNodeRef<SoSpotLight> m_node;
};
