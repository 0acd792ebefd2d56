#pragma once
// The perspective camera the scene is seen through, with four lens presets.

#include "scene/C3DBase.h"
#include "scene/CNodeRef.h"

class SoPerspectiveCamera;

class C3DCamera : public C3DBase {
    ORVIA_DECLARE_SERIAL(C3DCamera)
public:
    enum ELens : int { kLensNormal = 0, kLensWideAngle = 1, kLensFisheye = 2, kLensTelephoto = 3 };
    static constexpr float kNormalHeightAngle = 0.785398f;  // radians

    C3DCamera();
    // A fresh base part, target and view vector zero, and the lens values of the source.
    C3DCamera(const C3DCamera& other);
    // Assigns position, orientation and lens values (not the target or the base part).
    C3DCamera& operator=(const C3DCamera& other);
    ~C3DCamera() override;

    void Serialize(CArchive& ar) override;
    std::unique_ptr<C3DBase> Clone() const override;
    void BuildNodes() override;
    void UpdateNodes() override;
    SoNode* GetRootNode() const override;

    void SetPosition(const C3DVec& position);
    void SetOrientation(const C3DRotation& orientation);
    void SetNearDistance(float d);
    void SetFarDistance(float d);
    void SetFocalDistance(float d);
    void SetHeightAngle(float radians);
    void SetAspectRatio(float ratio);
    // Sets the lens; a known preset also sets its height angle.
    void SetLensType(int lens);

    // The height angle of a lens preset, or a negative value for an unknown lens.
    static float HeightAngleForLens(int lens);

    const C3DVec& GetTarget() const { return m_target; }
    const C3DVec& GetViewVector() const { return m_viewVector; }
    const C3DVec& GetPosition() const { return m_position; }
    const C3DRotation& GetOrientation() const { return m_orientation; }
    float GetAspectRatio() const { return m_aspectRatio; }
    float GetNearDistance() const { return m_nearDistance; }
    float GetFarDistance() const { return m_farDistance; }
    float GetFocalDistance() const { return m_focalDistance; }
    float GetHeightAngle() const { return m_heightAngle; }
    int GetLens() const { return m_lens; }

    SoPerspectiveCamera* CameraNode() const { return m_node.Get(); }

private:
    CNodeRef<SoPerspectiveCamera> m_node;
    C3DVec m_target;
    C3DVec m_viewVector;
    int32_t m_reserved = 0;
    C3DVec m_position;
    C3DRotation m_orientation{C3DVec(0, 0, -1), 0};
    float m_aspectRatio = 1.0f;
    float m_nearDistance = 0;
    float m_farDistance = 0;
    float m_focalDistance = 5.0f;
    float m_heightAngle = kNormalHeightAngle;
    int32_t m_lens = kLensNormal;
};
