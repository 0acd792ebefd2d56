#pragma once
// Where the document's InsertObject puts a new object once it has its standard size: where
// it was made (its own translation, the origin for new objects) or under a window pixel,
// after an optional fitting of its own (a floor's lower, flatter place; a pasted text
// centred on its box).

#include <functional>

class C3DSceneObject;

struct CInsertPlacement {
    bool atPoint = false;
    int x = 0;
    int y = 0;
    std::function<void(C3DSceneObject&)> fit;

    static CInsertPlacement AsMade(std::function<void(C3DSceneObject&)> fit = {}) {
        CInsertPlacement placement;
        placement.fit = std::move(fit);
        return placement;
    }
    static CInsertPlacement AtPoint(int x, int y, std::function<void(C3DSceneObject&)> fit = {}) {
        CInsertPlacement placement;
        placement.atPoint = true;
        placement.x = x;
        placement.y = y;
        placement.fit = std::move(fit);
        return placement;
    }
};
