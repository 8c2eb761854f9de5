// The meshes of the harbour's templates, built at build time and read back by number.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Building the harbour's meshes from their descriptions (thousands of boxes, cylinders and extrusions
/// merged into groups) is most of the cost of reading a factory's model. The template baker builds each
/// distinct description once with MeshBuilder and writes the results into one file of the baked folder;
/// a baked template names them as {"baked": i}. Reading entry i gives the same mesh the description would
/// have built, shared by every renderer that names it (so they still draw instanced), with or without its
/// triangles as MeshBuilder keeps them.
///
/// File "meshes.bin": "HBMSH001", the size of a vertex (4 bytes), the number of meshes (4 bytes), the
/// offset of each (8 bytes each); then each mesh: its name's length (4 bytes) and name, its bounds (six
/// floats), its vertex and index counts (4 bytes each), the vertices, the indices.
class BakedMeshes {
  public:
    static constexpr char kMagic[9] = "HBMSH001";
    static constexpr const char* kFile = "meshes.bin";

    /// Entry `index` of the baked folder's meshes, read on first use; null (with a warning) when there is
    /// no such entry or the file is damaged.
    static std::shared_ptr<const Mesh> Get(size_t index, bool keepVertices);
    /// Forgets the meshes read so far and the file (the next Get opens it again).
    static void Forget();

    /// Writes `meshes` as the file; false (with an error line) on failure.
    static bool Write(const std::filesystem::path& file, const std::vector<std::shared_ptr<const Mesh>>& meshes);
};

} // namespace engine
