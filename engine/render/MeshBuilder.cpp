/*
 * Turns JSON descriptions or plain parameters into flat-shaded triangle meshes. FromJson first
 * looks for a baked mesh, then for a cached one, and otherwise goes through Build, which limits
 * nesting, to BuildShape, which checks parameters and picks a generator; a group goes back to
 * Build for its parts. The generators emit their faces through Builder, giving it a point inside
 * the shape to settle the winding. The cache and the flag for keeping triangles are process-wide,
 * so the flag has to be set before the meshes it should affect are built.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/BakedMeshes.h"
#include "engine/scene/Math.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

/// Appends flat-shaded triangles, each turned to face away from a point inside the shape.
struct Builder {
    Mesh& mesh;

    // The cross product's direction gives the facing and its length is twice the area, so one
    // calculation serves the degenerate test, the normal and the winding. `inside` must lie off
    // the triangle's plane, or the sign test cannot tell the two sides apart.
    void Tri(glm::vec3 a, glm::vec3 b, glm::vec3 c, Color color, glm::vec3 inside, glm::vec2 ua = {},
             glm::vec2 ub = {}, glm::vec2 uc = {}) {
        glm::vec3 n = glm::cross(b - a, c - a);
        const float len = glm::length(n);
        if (len < 1e-9f) return; // degenerate (a pointed bow, a zero-height wall)
        n /= len;
        // Exchanging two corners reverses the winding, so their texture coordinates must move with
        // them and the normal must be negated to match.
        if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0) {
            std::swap(b, c);
            std::swap(ub, uc);
            n = -n;
        }
        // Triangles share no vertices, since each carries its own face normal; the third triangle
        // of an empty mesh therefore gets indices 6, 7 and 8.
        const uint32_t base = uint32_t(mesh.vertices.size());
        const glm::vec4 col = color.ToVec4();
        mesh.vertices.push_back({a, n, col, ua});
        mesh.vertices.push_back({b, n, col, ub});
        mesh.vertices.push_back({c, n, col, uc});
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
    }
    /// A quad a-b-c-d (in order around it).
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, Color color, glm::vec3 inside,
              glm::vec2 ua = {0, 0}, glm::vec2 ub = {1, 0}, glm::vec2 uc = {1, 1}, glm::vec2 ud = {0, 1}) {
        // Each half is oriented and tested for degeneracy on its own, so a quad with two equal
        // neighbouring corners still yields one triangle.
        Tri(a, b, c, color, inside, ua, ub, uc);
        Tri(a, c, d, color, inside, ua, uc, ud);
    }
};

std::optional<Color> ColorField(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return Color::Parse(it->get<std::string>());
}

float Num(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// A missing field counts as success and leaves the caller's default in `out`; false means the
// field is present but is neither a number nor an array of exactly N numbers.
template <int N> bool Vec(const nlohmann::json& j, const char* key, glm::vec<N, float>& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (it->is_number()) { // one number for every component ("scale": 2)
        out = glm::vec<N, float>(it->get<float>());
        return true;
    }
    if (!it->is_array() || it->size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

// Unlike in Vec, a missing field is a failure here. An empty array passes, so callers check the
// count themselves.
template <int N> bool Points(const nlohmann::json& j, const char* key, std::vector<glm::vec<N, float>>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return false;
    for (const auto& p : *it) {
        if (!p.is_array() || p.size() != N) return false;
        glm::vec<N, float> v;
        for (int i = 0; i < N; ++i) {
            if (!p[i].is_number()) return false;
            v[i] = p[i].get<float>();
        }
        out.push_back(v);
    }
    return true;
}

std::optional<Mesh> Build(const nlohmann::json& d, std::string_view owner, int depth);

/// A text field, or `fallback` when it is missing or not text.
std::string Text(const nlohmann::json& d, const char* key, std::string fallback) {
    const auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : std::move(fallback);
}
/// A yes/no field, or `fallback` when it is missing or not a boolean.
bool Flag(const nlohmann::json& d, const char* key, bool fallback) {
    const auto it = d.find(key);
    return it != d.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Parameters are checked before a generator is called, because Cylinder, Plane and Hull divide by
// their counts without testing them. A value of the wrong type falls back to the default in Num
// and Text, but Vec refuses it.
std::optional<Mesh> BuildShape(const nlohmann::json& d, std::string_view owner, int depth) {
    auto fail = [&](const std::string& why) -> std::optional<Mesh> {
        LogWarning("Mesh of " + std::string(owner) + ": " + why);
        return std::nullopt;
    };
    if (!d.is_object()) return fail("the description is not an object");
    const std::string shape = Text(d, "shape", "");
    const Color color = ColorField(d, "color").value_or(Color::White());
    if (shape == "box") {
        glm::vec3 size{1.0f};
        if (!Vec<3>(d, "size", size) || size.x <= 0 || size.y <= 0 || size.z <= 0)
            return fail("bad box size");
        return MeshBuilder::Box(size, color, ColorField(d, "topColor").value_or(color));
    }
    if (shape == "cylinder") {
        const float r = Num(d, "radius", 0.5f), h = Num(d, "height", 1.0f);
        // The cast drops the fraction, so 12.7 gives 12 segments, and the range test sees the
        // truncated value.
        const int segments = int(Num(d, "segments", 12));
        if (r < 0 || h <= 0 || segments < 3 || segments > 256) return fail("bad cylinder parameters");
        return MeshBuilder::Cylinder(r, Num(d, "radiusTop", r), h, segments, color);
    }
    if (shape == "plane") {
        glm::vec2 size{1.0f}, tiling{1.0f}, div{1.0f};
        if (!Vec<2>(d, "size", size) || !Vec<2>(d, "tiling", tiling) || !Vec<2>(d, "divisions", div) ||
            size.x <= 0 || size.y <= 0 || div.x < 1 || div.y < 1 || div.x > 256 || div.y > 256)
            return fail("bad plane parameters");
        return MeshBuilder::Plane(size, glm::ivec2(div), tiling, color);
    }
    if (shape == "hull") {
        const float length = Num(d, "length", 2.0f), beam = Num(d, "beam", 0.8f), dep = Num(d, "depth", 0.4f);
        const int stations = int(Num(d, "stations", 6));
        if (length <= 0 || beam <= 0 || dep <= 0 || stations < 2 || stations > 64)
            return fail("bad hull parameters");
        return MeshBuilder::Hull(length, beam, dep, std::clamp(Num(d, "bow", 0.35f), 0.0f, 1.0f),
                                 Num(d, "sheer", 0.1f), stations, color,
                                 ColorField(d, "deckColor").value_or(color));
    }
    if (shape == "extrude") {
        std::vector<glm::vec2> profile;
        std::vector<glm::vec3> path;
        if (!Points<2>(d, "profile", profile) || profile.size() < 2) return fail("bad extrusion profile");
        if (!Points<3>(d, "path", path) || path.size() < 2) return fail("bad extrusion path");
        return MeshBuilder::Extrude(profile, path, Flag(d, "closed", true), Flag(d, "caps", true), color);
    }
    if (shape == "group") {
        auto parts = d.find("parts");
        if (parts == d.end() || !parts->is_array() || parts->empty()) return fail("a group needs \"parts\"");
        Mesh mesh;
        for (const auto& part : *parts) {
            // A part that fails has already logged its reason and is skipped, so the group keeps
            // its other parts.
            auto built = Build(part, owner, depth + 1);
            if (!built) continue;
            glm::vec3 pos{0.0f}, rot{0.0f}, scale{1.0f};
            if (!Vec<3>(part, "position", pos) || !Vec<3>(part, "rotation", rot) ||
                !Vec<3>(part, "scale", scale))
                LogWarning("Mesh of " + std::string(owner) + ": bad part placement; placed at the origin");
            // Applied right to left: a part is scaled, then rotated, then moved, so its scale does
            // not stretch its position. With scale 2, no rotation and position (5, 0, 0), the
            // corner (1, 0, 0) ends at (7, 0, 0).
            glm::mat4 m = glm::translate(glm::mat4(1.0f), pos) * glm::mat4_cast(QuatFromEulerDegrees(rot)) *
                          glm::scale(glm::mat4(1.0f), scale);
            mesh.Append(*built, m);
        }
        if (mesh.vertices.empty()) return fail("no usable part in the group");
        return mesh;
    }
    return fail("unknown shape \"" + shape + "\"");
}

std::optional<Mesh> Build(const nlohmann::json& d, std::string_view owner, int depth) {
    // The top description has depth 0 and each group adds 1, so depth 8 still builds and depth 9
    // is refused. This bounds the recursion.
    if (depth > 8) {
        LogWarning("Mesh of " + std::string(owner) + ": groups nested too deep");
        return std::nullopt;
    }
    return BuildShape(d, owner, depth);
}

std::map<std::string, std::shared_ptr<const Mesh>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Mesh>> cache;
    return cache;
}

} // namespace

Mesh MeshBuilder::Box(glm::vec3 size, Color color, Color topColor) {
    Mesh mesh("box");
    Builder b{mesh};
    const glm::vec3 h = size * 0.5f;
    // Corners 0 to 3 go round the back face and 4 to 7 round the front in the same order, so
    // corners i and i + 4 differ only in z.
    const glm::vec3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                            {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    const glm::vec3 in{0.0f};
    b.Quad(c[0], c[1], c[2], c[3], color, in);    // back (-Z)
    b.Quad(c[5], c[4], c[7], c[6], color, in);    // front (+Z)
    b.Quad(c[4], c[0], c[3], c[7], color, in);    // left
    b.Quad(c[1], c[5], c[6], c[2], color, in);    // right
    b.Quad(c[3], c[2], c[6], c[7], topColor, in); // top
    b.Quad(c[4], c[5], c[1], c[0], color, in);    // bottom
    mesh.Changed();
    return mesh;
}

// Each segment adds one wall quad and one triangle per cap. Where a radius is 0, that cap's
// triangles and one half of each wall quad collapse and Tri drops them, which is how a cone comes
// out.
Mesh MeshBuilder::Cylinder(float radius, float radiusTop, float height, int segments, Color color) {
    Mesh mesh("cylinder");
    Builder b{mesh};
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    const glm::vec3 in{0.0f};
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        const glm::vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        const glm::vec3 p0 = d0 * radius + glm::vec3(0, y0, 0), p1 = d1 * radius + glm::vec3(0, y0, 0);
        const glm::vec3 q0 = d0 * radiusTop + glm::vec3(0, y1, 0), q1 = d1 * radiusTop + glm::vec3(0, y1, 0);
        // With 12 segments the first covers 0 to 30 degrees and u from 0 to 1/12. The last ends at
        // u = 1 instead of returning to 0, so the texture does not run backwards across the seam.
        const float u0 = float(i) / segments, u1 = float(i + 1) / segments;
        b.Quad(p0, p1, q1, q0, color, glm::vec3(0, (p0.y + q0.y) * 0.5f, 0), {u0, 1}, {u1, 1}, {u1, 0},
               {u0, 0});
        b.Tri(glm::vec3(0, y1, 0), q0, q1, color, in);
        b.Tri(glm::vec3(0, y0, 0), p1, p0, color, in);
    }
    mesh.Changed();
    return mesh;
}

Mesh MeshBuilder::Plane(glm::vec2 size, glm::ivec2 divisions, glm::vec2 tiling, Color color) {
    Mesh mesh("plane");
    Builder b{mesh};
    for (int z = 0; z < divisions.y; ++z) {
        for (int x = 0; x < divisions.x; ++x) {
            // Positions are centred, while texture coordinates start at 0 and span the whole
            // plane, not one cell: with size.x 10, two divisions and tiling.x 4, the first cell
            // covers x from -5 to 0 and u from 0 to 2.
            const float fx0 = float(x) / divisions.x, fx1 = float(x + 1) / divisions.x;
            const float fz0 = float(z) / divisions.y, fz1 = float(z + 1) / divisions.y;
            auto at = [&](float fx, float fz) {
                return glm::vec3((fx - 0.5f) * size.x, 0, (fz - 0.5f) * size.y);
            };
            auto uv = [&](float fx, float fz) { return glm::vec2(fx * tiling.x, fz * tiling.y); };
            // A flat sheet has no inside, so a point one unit below it serves instead and makes
            // every cell face up.
            b.Quad(at(fx0, fz0), at(fx1, fz0), at(fx1, fz1), at(fx0, fz1), color,
                   at(fx0, fz0) - glm::vec3(0, 1, 0), uv(fx0, fz0), uv(fx1, fz0), uv(fx1, fz1), uv(fx0, fz1));
        }
    }
    mesh.Changed();
    return mesh;
}

Mesh MeshBuilder::Hull(float length, float beam, float depth, float bow, float sheer, int stations,
                       Color color, Color deckColor) {
    Mesh mesh("hull");
    Builder b{mesh};
    // Stations from the stern (z = -length/2) to the bow (+length/2). Aft of the bow section the hull keeps
    // its full beam; through the bow it narrows on a quarter circle to a point, and the deck line rises by
    // `sheer`.
    struct Section {
        float z, half, bottomHalf, deckY;
    };
    std::vector<Section> s;
    for (int i = 0; i <= stations; ++i) {
        const float f = float(i) / stations;
        const float z = (f - 0.5f) * length;
        // Runs from 0 where the bow section starts to 1 at the tip. With bow 0.5 and 4 stations,
        // station 3 has f = 0.75 and intoBow = 0.5, so the half-width is about 0.433 of the beam
        // and the deck rises by a quarter of `sheer`. A bow of 0 cannot be divided by, so then
        // only the last station is drawn to a point.
        const float intoBow =
            bow > 0 ? std::clamp((f - (1.0f - bow)) / bow, 0.0f, 1.0f) : (i == stations ? 1.0f : 0.0f);
        const float half = 0.5f * beam * std::sqrt(std::max(0.0f, 1.0f - intoBow * intoBow));
        s.push_back({z, half, half * 0.55f, depth + sheer * intoBow * intoBow});
    }
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        const Section& a = s[i];
        const Section& c = s[i + 1];
        const glm::vec3 in{0, depth * 0.5f, (a.z + c.z) * 0.5f};
        // Both sides use the same corner order although they mirror each other; Tri corrects the
        // winding from `in`.
        for (float side : {-1.0f, 1.0f}) {
            b.Quad({side * a.half, a.deckY, a.z}, {side * c.half, c.deckY, c.z},
                   {side * c.bottomHalf, 0, c.z}, {side * a.bottomHalf, 0, a.z}, color, in);
        }
        b.Quad({-a.bottomHalf, 0, a.z}, {-c.bottomHalf, 0, c.z}, {c.bottomHalf, 0, c.z},
               {a.bottomHalf, 0, a.z}, color, in);
        b.Quad({-a.half, a.deckY, a.z}, {-c.half, c.deckY, c.z}, {c.half, c.deckY, c.z},
               {a.half, a.deckY, a.z}, deckColor, in);
    }
    // The transom closes the stern.
    const Section& t = s.front();
    // The reference point lies a tenth of the length ahead of the stern, which turns the transom
    // towards -Z.
    b.Quad({-t.half, t.deckY, t.z}, {t.half, t.deckY, t.z}, {t.bottomHalf, 0, t.z}, {-t.bottomHalf, 0, t.z},
           color, {0, depth * 0.5f, t.z + 0.1f * length});
    mesh.Changed();
    return mesh;
}

Mesh MeshBuilder::Extrude(const std::vector<glm::vec2>& profile, const std::vector<glm::vec3>& path,
                          bool closed, bool caps, Color color) {
    Mesh mesh("extrude");
    Builder b{mesh};
    if (profile.size() < 2 || path.size() < 2) return mesh;
    glm::vec2 centroid{0.0f};
    for (const auto& p : profile)
        centroid += p;
    centroid /= float(profile.size());

    // One ring of the profile at every path point, turned to the path's direction there.
    std::vector<std::vector<glm::vec3>> rings;
    std::vector<glm::vec3> centres;
    for (size_t i = 0; i < path.size(); ++i) {
        // Inner points take the direction from the previous point to the next, and end points that
        // of their single segment. On the path (0, 0, 0), (0, 0, 4), (4, 0, 4) the middle ring
        // faces along (4, 0, 4), halfway between the two segments.
        glm::vec3 forward = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        if (glm::length(forward) < 1e-6f) forward = kVec3Forward;
        forward = glm::normalize(forward);
        // This product is nearly zero when the path runs straight up or down, and normalising it
        // would give no usable direction, hence the fallback axis.
        glm::vec3 side = glm::cross(kVec3Up, forward);
        if (glm::length(side) < 1e-4f) side = kVec3Right; // a vertical path
        side = glm::normalize(side);
        const glm::vec3 up = glm::normalize(glm::cross(forward, side));
        std::vector<glm::vec3> ring;
        for (const auto& p : profile)
            ring.push_back(path[i] + side * p.x + up * p.y);
        rings.push_back(std::move(ring));
        // The centroid is placed with the same axes as the ring, because walls and caps are turned
        // away from points between these centres.
        centres.push_back(path[i] + side * centroid.x + up * centroid.y);
    }
    const size_t n = profile.size();
    // A closed profile joins its last point to its first: four points give four quads per path
    // segment, an open one gives three.
    const size_t edges = closed ? n : n - 1;
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const glm::vec3 in = (centres[i] + centres[i + 1]) * 0.5f;
        for (size_t k = 0; k < edges; ++k) {
            const size_t k1 = (k + 1) % n;
            b.Quad(rings[i][k], rings[i][k1], rings[i + 1][k1], rings[i + 1][k], color, in);
        }
    }
    if (closed && caps) {
        for (size_t end : {size_t(0), rings.size() - 1}) {
            const glm::vec3 other = centres[end == 0 ? 1 : end - 1];
            // Fan from the centre, oriented away from the neighbouring ring.
            const glm::vec3 in = centres[end] + (other - centres[end]) * 0.5f;
            for (size_t k = 0; k < n; ++k)
                b.Tri(centres[end], rings[end][k], rings[end][(k + 1) % n], color, in);
        }
    }
    mesh.Changed();
    return mesh;
}

namespace {
bool& KeepVertexData() {
    static bool keep = true;
    return keep;
}
} // namespace

std::shared_ptr<const Mesh> MeshBuilder::FromJson(const nlohmann::json& description, std::string_view owner) {
    if (description.is_object()) {
        // A baked template names a mesh the build made ahead.
        if (auto baked = description.find("baked"); baked != description.end() && baked->is_number_unsigned()) {
            auto mesh = BakedMeshes::Get(baked->get<size_t>(), KeepVertexData());
            if (!mesh) LogWarning(std::string(owner) + ": baked mesh " + baked->dump() + " is missing");
            return mesh;
        }
    }
    // Object keys are dumped in sorted order, so the order of fields does not matter, but the kind
    // of number does: 2 and 2.0 give different keys and so two meshes.
    const std::string key = description.dump();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto built = Build(description, owner, 0);
    // A failure is not cached, so the same bad description is tried and warned about again on each
    // call.
    if (!built) return nullptr;
    built->name = description.is_object() ? Text(description, "shape", "mesh") : "mesh";
    // Groups come back from BuildShape without a Changed() call of their own, and the call must
    // come before the triangles are dropped.
    built->Changed();
    if (!KeepVertexData()) {
        // Changed() has taken the bounds; the triangles would only ever feed a GPU.
        std::vector<MeshVertex>().swap(built->vertices);
        std::vector<uint32_t>().swap(built->indices);
    }
    auto mesh = std::make_shared<const Mesh>(std::move(*built));
    cache.emplace(key, mesh);
    return mesh;
}

// Only the cache's references go. Meshes still held elsewhere live on, and the next FromJson with
// the same description builds a separate object that is not shared with them.
void MeshBuilder::ClearCache() {
    Cache().clear();
}

// Cached meshes stay as they were built, because the flag is read during FromJson and a cache hit
// returns before that.
void MeshBuilder::SetKeepVertexData(bool keep) { KeepVertexData() = keep; }

} // namespace engine
