#include "modelexport/PrintModel.h"

#include <algorithm>
#include <cmath>

std::vector<CPrintObject> MakePrintObjects(const CModelScene& model, float heightMm) {
    std::vector<CPrintObject> out;
    for (const CModelObject& object : model.objects) {
        std::vector<float> corners = object.PlacedPositions();
        if (corners.empty() || object.floor)
            continue;
        // Scene (x, y, z) with y up becomes (x, -z, y) with z up: a turn, so windings keep.
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const float y = corners[i + 1], z = corners[i + 2];
            corners[i + 1] = -z;
            corners[i + 2] = y;
        }
        // A mirroring placement turns the triangles inside out; MakePrintSolid turns a closed
        // solid outward again, and a hull is outward by construction.
        CPrintObject printed;
        printed.name = object.name.empty() ? object.kind : object.name;
        if (!object.parts.empty())
            printed.colour = object.parts.front().material.diffuse;
        printed.solid = MakePrintSolid(corners);
        if (printed.solid.TriangleCount() > 0)
            out.push_back(std::move(printed));
    }
    if (out.empty())
        return out;
    float lo[3] = {INFINITY, INFINITY, INFINITY}, hi[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (const CPrintObject& o : out) {
        for (size_t i = 0; i + 2 < o.solid.points.size(); i += 3) {
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], o.solid.points[i + a]);
                hi[a] = std::max(hi[a], o.solid.points[i + a]);
            }
        }
    }
    const float height = hi[2] - lo[2];
    const float scale = height > 0 ? heightMm / height : 1.0f;
    const float centre[2] = {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2};
    for (CPrintObject& o : out) {
        for (size_t i = 0; i + 2 < o.solid.points.size(); i += 3) {
            o.solid.points[i] = (o.solid.points[i] - centre[0]) * scale;
            o.solid.points[i + 1] = (o.solid.points[i + 1] - centre[1]) * scale;
            o.solid.points[i + 2] = (o.solid.points[i + 2] - lo[2]) * scale;
        }
    }
    return out;
}
