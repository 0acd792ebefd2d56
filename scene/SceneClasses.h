#pragma once
// Enters every serializable class of the scene model in the archive's registry.
void RegisterSceneClasses();
