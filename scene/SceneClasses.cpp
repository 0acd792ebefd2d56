// The scene model's serializable classes, entered in the archive's registry so documents,
// templates and clipboard data can create them by name.
#include "scene/SceneClasses.h"

#include "scene/C3DBase.h"
#include "scene/C3DBevelProfile.h"
#include "scene/C3DCamera.h"
#include "scene/C3DDirectionalLight.h"
#include "scene/C3DLight.h"
#include "scene/C3DSceneObject.h"
#include "scene/C3DSpotLight.h"
#include "scene/C3DText.h"
#include "scene/C3DTexture.h"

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
    };
    for (const CRuntimeClass* c : classes)
        CRuntimeClass::Register(c);
}
