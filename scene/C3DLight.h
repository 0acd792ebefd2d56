#pragma once
// Lights of the scene: the base of the floodlight and the spotlights. Unlike the shapes,
// each light builds a single node (no group of its own), which the renderer places
// directly under the top of the scene graph.

#include "scene/C3DBase.h"

class C3DLight : public C3DBase {
    ORVIA_DECLARE_SERIAL(C3DLight)
public:
    C3DLight();
    explicit C3DLight(const C3DVec& direction);
    C3DLight(const C3DLight& other);
    C3DLight& operator=(const C3DLight& other);

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;

    virtual void SetOn(int on) { (void)on; }
    virtual void SetIntensity(int percent) { (void)percent; }
    virtual void SetDirection(const C3DVec& direction) { (void)direction; }

    int GetOn() const { return m_on; }
    int GetIntensity() const { return m_intensity; }
    const C3DVec& GetDirection() const { return m_direction; }

protected:
    int32_t m_on = 0;
    int32_t m_intensity = 100;  // percent
    C3DVec m_direction;
};
