// Procedural low-poly meshes (box, cylinder, plane, boat hull, extrusion) and their description in templates.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTypes.h"

namespace engine {

/// The harbour's models are built from a few parameters instead of modelled by hand: boxes for buildings
/// and lock walls, cylinders for posts and towers, planes for water and quays, hulls for the boats and
/// extrusions of a profile along a path for canals, piers and rails. Every face is flat-shaded, and every
/// triangle a, b, c faces outwards (cross(b - a, c - a) points out of the shape), so back faces can be
/// culled.
///
/// In a template a MeshRenderer describes its mesh as JSON, one of:
///
///     {"shape": "box", "size": [x, y, z], "color": "#rrggbb", "topColor": "#rrggbb"}
///     {"shape": "cylinder", "radius": r, "radiusTop": r2, "height": h, "segments": n, "color": ...}
///     {"shape": "plane", "size": [x, z], "divisions": [nx, nz], "tiling": [u, v], "color": ...}
///     {"shape": "hull", "length": l, "beam": b, "depth": d, "bow": 0.35, "sheer": 0.1, "stations": 6,
///      "color": ..., "deckColor": ...}
///     {"shape": "extrude", "profile": [[x, y], ...], "path": [[x, y, z], ...], "closed": true,
///      "caps": true, "color": ...}
///     {"shape": "group", "parts": [{<shape>, "position": [..], "rotation": [..] (Euler degrees),
///      "scale": [..] or s}, ...]}
///
/// Boxes, cylinders and planes are centred on the origin (a cylinder along Y); a hull lies along Z with its
/// bow at +Z and its keel at y = 0.
class MeshBuilder {
  public:
    static Mesh Box(glm::vec3 size, Color color, Color topColor);
    static Mesh Box(glm::vec3 size, Color color) { return Box(size, color, color); }
    static Mesh Cylinder(float radius, float radiusTop, float height, int segments, Color color);
    static Mesh Plane(glm::vec2 size, glm::ivec2 divisions, glm::vec2 tiling, Color color);
    static Mesh Hull(float length, float beam, float depth, float bow, float sheer, int stations, Color color,
                     Color deckColor);
    /// Sweeps a 2D profile (x sideways, y up) along a 3D path. A closed profile is a tube; caps close its
    /// ends.
    static Mesh Extrude(const std::vector<glm::vec2>& profile, const std::vector<glm::vec3>& path,
                        bool closed, bool caps, Color color);

    /// A mesh from its JSON description; meshes of equal descriptions are built once and shared (which is
    /// also what lets the renderer draw them instanced). Null, with a warning naming `owner`, for an unknown
    /// shape or unusable parameters.
    static std::shared_ptr<const Mesh> FromJson(const nlohmann::json& description, std::string_view owner);
    static void ClearCache();

    /// Whether meshes built from descriptions keep their triangles in memory (the default). A process that
    /// never draws (the headless game) keeps only their bounds, which is all that picking needs.
    static void SetKeepVertexData(bool keep);
};

} // namespace engine
