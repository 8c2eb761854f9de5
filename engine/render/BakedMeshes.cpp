/*
 * Serves meshes from one binary file by index and writes that file in the same layout. Get opens
 * the file on first use, keeps its offset table, and reads an entry when it is first asked for;
 * later calls share the cached mesh. The stream, offsets and cache live in one static State, which
 * a mesh's reload callback also uses to fetch triangles again. As they all share one stream
 * position, calls must not overlap.
 */
#include "engine/render/BakedMeshes.h"

#include <cstring>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// offsets and meshes have the same length after a successful open and are both empty otherwise, so
// a test against offsets.size() also guards meshes. A null mesh is one not read yet.
struct State {
    bool opened = false;
    std::ifstream file;
    std::vector<uint64_t> offsets;
    std::vector<std::shared_ptr<const Mesh>> meshes;
};

State& Baked() {
    static State state;
    return state;
}

// Copies raw bytes, so a file reads back correctly only where type sizes, layout and byte order
// match those of the writer.
template <class T> bool ReadPod(std::istream& in, T& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

template <class T> void WritePod(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// Marks the state opened before trying, so a missing or refused file is not tried again on each
// Get; only Forget allows another attempt. Failure leaves offsets empty, which makes every index
// out of range.
void Open(State& s) {
    s.opened = true;
    const std::filesystem::path root = BakedRoot();
    if (root.empty()) return;
    s.file.open(root / BakedMeshes::kFile, std::ios::binary);
    char magic[8];
    uint32_t vertexSize = 0, count = 0;
    // The reads run left to right and each leaves the stream at the next field. A different vertex
    // size is refused because the vertices are loaded straight into MeshVertex.
    if (!s.file || !s.file.read(magic, sizeof magic) || std::memcmp(magic, BakedMeshes::kMagic, 8) != 0 ||
        !ReadPod(s.file, vertexSize) || vertexSize != sizeof(MeshVertex) || !ReadPod(s.file, count)) {
        LogWarning(std::string("Baked meshes: ") + BakedMeshes::kFile + " is missing or damaged");
        s.file.close();
        return;
    }
    s.offsets.resize(count);
    // A count of 0 is a valid file with no meshes.
    if (count > 0 && !s.file.read(reinterpret_cast<char*>(s.offsets.data()), std::streamsize(count * sizeof(uint64_t)))) {
        LogWarning(std::string("Baked meshes: ") + BakedMeshes::kFile + " is cut short");
        s.offsets.clear();
        s.file.close();
        return;
    }
    s.meshes.resize(count);
}

/// Entry `index` up to its triangles: its name, bounds and counts.
bool ReadHeader(State& s, size_t index, std::string& name, Bounds& bounds, uint32_t& vertexCount,
                uint32_t& indexCount) {
    // An earlier short read leaves fail bits set, and seekg would then do nothing; clearing them
    // keeps one damaged entry from spoiling the rest.
    s.file.clear();
    s.file.seekg(static_cast<std::streamoff>(s.offsets[index]));
    uint32_t nameLength = 0;
    // The limit rejects a garbage length before it becomes an allocation.
    if (!ReadPod(s.file, nameLength) || nameLength > 256) return false;
    name.assign(nameLength, '\0');
    return s.file.read(name.data(), nameLength) && ReadPod(s.file, bounds.min) && ReadPod(s.file, bounds.max) &&
           ReadPod(s.file, vertexCount) && ReadPod(s.file, indexCount);
}

bool ReadTriangles(State& s, size_t index, std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices) {
    // A reload can arrive after Forget, so this opens the file again and checks the index against
    // the new table.
    if (!s.opened) Open(s);
    if (index >= s.offsets.size()) return false;
    std::string name;
    Bounds bounds;
    uint32_t vertexCount = 0, indexCount = 0;
    if (!ReadHeader(s, index, name, bounds, vertexCount, indexCount)) return false;
    vertices.resize(vertexCount);
    indices.resize(indexCount);
    return s.file.read(reinterpret_cast<char*>(vertices.data()), std::streamsize(vertexCount * sizeof(MeshVertex))) &&
           s.file.read(reinterpret_cast<char*>(indices.data()), std::streamsize(indexCount * sizeof(uint32_t)));
}

std::shared_ptr<const Mesh> ReadEntry(State& s, size_t index, bool keepVertices) {
    Mesh mesh;
    Bounds bounds;
    uint32_t vertexCount = 0, indexCount = 0;
    if (!ReadHeader(s, index, mesh.name, bounds, vertexCount, indexCount)) return nullptr;
    if (keepVertices) {
        // ReadTriangles seeks back and rereads the header itself, since it must also work alone as
        // the reload callback. That callback captures just the index, so it stays valid when the
        // mesh is moved below.
        if (!ReadTriangles(s, index, mesh.vertices, mesh.indices)) return nullptr;
        // Read again from here whenever the renderer or a merge lets them go.
        mesh.SetReload([index](std::vector<MeshVertex>& vertices, std::vector<uint32_t>& indices) {
            return ReadTriangles(Baked(), index, vertices, indices);
        });
    }
    mesh.SetBounds(bounds);
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace

std::shared_ptr<const Mesh> BakedMeshes::Get(size_t index, bool keepVertices) {
    State& s = Baked();
    if (!s.opened) Open(s);
    if (index >= s.offsets.size()) {
        LogWarning("Baked meshes: no mesh " + std::to_string(index));
        return nullptr;
    }
    // keepVertices counts only for the call that fills the slot; later calls get the cached mesh
    // as it was read.
    if (!s.meshes[index]) {
        // A failed read leaves the slot null, so the next Get tries and warns again.
        s.meshes[index] = ReadEntry(s, index, keepVertices);
        if (!s.meshes[index]) LogWarning("Baked meshes: mesh " + std::to_string(index) + " is damaged");
    }
    return s.meshes[index];
}

// Meshes already handed out stay alive through their shared pointers.
void BakedMeshes::Forget() {
    State& s = Baked();
    s.file.close();
    s.offsets.clear();
    s.meshes.clear();
    s.opened = false;
}

bool BakedMeshes::Write(const std::filesystem::path& file, const std::vector<std::shared_ptr<const Mesh>>& meshes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        LogError("Cannot write " + file.string());
        return false;
    }
    out.write(kMagic, 8);
    WritePod(out, static_cast<uint32_t>(sizeof(MeshVertex)));
    WritePod(out, static_cast<uint32_t>(meshes.size()));
    // Offsets follow the header; each entry's size is known before it is written.
    uint64_t at = 8 + 4 + 4 + meshes.size() * sizeof(uint64_t);
    for (const auto& m : meshes) {
        WritePod(out, at);
        at += 4 + m->name.size() + sizeof(Bounds) + 4 + 4 + m->vertices.size() * sizeof(MeshVertex) +
              m->indices.size() * sizeof(uint32_t);
    }
    for (const auto& m : meshes) {
        WritePod(out, static_cast<uint32_t>(m->name.size()));
        out.write(m->name.data(), static_cast<std::streamsize>(m->name.size()));
        WritePod(out, m->GetBounds().min);
        WritePod(out, m->GetBounds().max);
        WritePod(out, static_cast<uint32_t>(m->vertices.size()));
        WritePod(out, static_cast<uint32_t>(m->indices.size()));
        out.write(reinterpret_cast<const char*>(m->vertices.data()), std::streamsize(m->vertices.size() * sizeof(MeshVertex)));
        out.write(reinterpret_cast<const char*>(m->indices.data()), std::streamsize(m->indices.size() * sizeof(uint32_t)));
    }
    if (!out) {
        LogError("Cannot write " + file.string());
        return false;
    }
    return true;
}

} // namespace engine
