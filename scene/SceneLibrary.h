#pragma once
// One-time start-up of the scene model: the scene-graph database, the program's own node
// classes, the offscreen GL provider and the serializable classes of the model. Every
// program and test that uses the scene calls InitSceneLibrary() once before anything else.

// Idempotent. Returns false when offscreen rendering is unavailable (the model still works;
// rendering to pictures will fail).
bool InitSceneLibrary();

// Whether InitSceneLibrary has run in this process (a fork made before it may start its own).
bool SceneLibraryStarted();
