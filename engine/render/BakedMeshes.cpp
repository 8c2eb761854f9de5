#include "engine/render/BakedMeshes.h"

#include <cstring>
#include <fstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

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

template <class T> bool ReadPod(std::istream& in, T& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

template <class T> void WritePod(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

void Open(State& s) {
    s.opened = true;
    const std::filesystem::path root = BakedRoot();
    if (root.empty()) return;
    s.file.open(root / BakedMeshes::kFile, std::ios::binary);
    char magic[8];
    uint32_t vertexSize = 0, count = 0;
    if (!s.file || !s.file.read(magic, sizeof magic) || std::memcmp(magic, BakedMeshes::kMagic, 8) != 0 ||
        !ReadPod(s.file, vertexSize) || vertexSize != sizeof(MeshVertex) || !ReadPod(s.file, count)) {
        LogWarning(std::string("Baked meshes: ") + BakedMeshes::kFile + " is missing or damaged");
        s.file.close();
        return;
    }
    s.offsets.resize(count);
    if (count > 0 && !s.file.read(reinterpret_cast<char*>(s.offsets.data()), std::streamsize(count * sizeof(uint64_t)))) {
        LogWarning(std::string("Baked meshes: ") + BakedMeshes::kFile + " is cut short");
        s.offsets.clear();
        s.file.close();
        return;
    }
    s.meshes.resize(count);
}

std::shared_ptr<const Mesh> ReadEntry(State& s, size_t index, bool keepVertices) {
    s.file.clear();
    s.file.seekg(static_cast<std::streamoff>(s.offsets[index]));
    uint32_t nameLength = 0, vertexCount = 0, indexCount = 0;
    Bounds bounds;
    if (!ReadPod(s.file, nameLength) || nameLength > 256) return nullptr;
    Mesh mesh(std::string(nameLength, '\0'));
    if (!s.file.read(mesh.name.data(), nameLength) || !ReadPod(s.file, bounds.min) || !ReadPod(s.file, bounds.max) ||
        !ReadPod(s.file, vertexCount) || !ReadPod(s.file, indexCount))
        return nullptr;
    if (keepVertices) {
        mesh.vertices.resize(vertexCount);
        mesh.indices.resize(indexCount);
        if (!s.file.read(reinterpret_cast<char*>(mesh.vertices.data()), std::streamsize(vertexCount * sizeof(MeshVertex))) ||
            !s.file.read(reinterpret_cast<char*>(mesh.indices.data()), std::streamsize(indexCount * sizeof(uint32_t))))
            return nullptr;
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
    if (!s.meshes[index]) {
        s.meshes[index] = ReadEntry(s, index, keepVertices);
        if (!s.meshes[index]) LogWarning("Baked meshes: mesh " + std::to_string(index) + " is damaged");
    }
    return s.meshes[index];
}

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
