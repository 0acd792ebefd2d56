// The scene model's serializable classes, entered in the archive's registry so documents,
// templates and clipboard data can create them by name.
#include "scene/SceneClasses.h"

#include "scene/C3DBase.h"
#include "scene/C3DBevelProfile.h"
#include "scene/C3DCamera.h"
#include "scene/C3DCone.h"
#include "scene/C3DCube.h"
#include "scene/C3DCylinder.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DDodecahedron.h"
#include "scene/C3DHemisphere.h"
#include "scene/C3DLight.h"
#include "scene/C3DMesh.h"
#include "scene/C3DPyramid.h"
#include "scene/C3DScene.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSphere.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DSpotLightManipulator.h"
#include "scene/C3DStarA.h"
#include "scene/C3DText.h"
#include "scene/C3DTexture.h"
#include "scene/C3DTorus.h"
#include "scene/C3DVRML.h"

// Has to run before an archive is asked to create one of these classes by name. A new serializable
// class needs its own entry in the table below, or stored data that names it cannot be matched to
// it through this registration.
void RegisterSceneClasses() {
    const CRuntimeClass* classes[] = {
        &C3DBase::kClass,
        &C3DSceneObject::kClass,
        &C3DTexture::kClass,
        &C3DLight::kClass,
        &C3DDirectionalLight::kClass,
        &C3DSpotLight::kClass,
        &C3DCamera::kClass,
        &C3DBevelProfile::kClass,
        &C3DText::kClass,
        &C3DCube::kClass,
        &C3DCone::kClass,
        &C3DCylinder::kClass,
        &C3DSphere::kClass,
        &C3DDodecahedron::kClass,
        &C3DStarA::kClass,
        &C3DHemisphere::kClass,
        &C3DTorus::kClass,
        &C3DMesh::kClass,
        &C3DPyramid::kClass,
        &C3DVRML::kClass,
        &C3DScene::kClass,
        &C3DSpotLightManipulator::kClass,
    };
    // Only addresses are passed on. They point at the classes' static kClass members, not into
    // this local array, so they remain valid after the function returns.
    for (const CRuntimeClass* c : classes)
        CRuntimeClass::Register(c);
}
