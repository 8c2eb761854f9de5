#include <gtest/gtest.h>

#include "engine/render/Texture.h"

using engine::Color;
using engine::Texture;

TEST(Texture, WritesAreClippedAndRememberTheRowsTheyTouched) {
    for (auto format : {Texture::Format::RGBA8, Texture::Format::Alpha8}) {
        Texture t(format, 8, 8);
        const int bpp = t.BytesPerPixel();
        ASSERT_EQ(t.Pixels().size(), size_t(64 * bpp));
        t.MarkUploaded();
        const uint64_t uploaded = t.Version();

        // A 4x4 block hanging over the right and bottom edges: only its top-left 2x3 lands.
        std::vector<uint8_t> block(16 * size_t(bpp), 200);
        t.Write(6, 5, 4, 4, block.data());
        EXPECT_GT(t.Version(), uploaded);
        EXPECT_EQ(t.Dirty().first, 5);
        EXPECT_EQ(t.Dirty().end, 8);
        EXPECT_EQ(t.Dirty().sinceVersion, uploaded);
        int written = 0;
        for (uint8_t b : t.Pixels())
            written += b == 200;
        EXPECT_EQ(written, 2 * 3 * bpp);

        // Rows add up until the renderer takes them; wholly outside writes nothing.
        t.Write(0, 1, 2, 1, block.data());
        EXPECT_EQ(t.Dirty().first, 1);
        t.Write(-10, -10, 4, 4, block.data());
        EXPECT_EQ(t.Dirty().first, 1);
        t.MarkUploaded();
        EXPECT_EQ(t.Dirty().end, t.Dirty().first);

        t.Fill(Color{1, 1, 1, 0.5f});
        EXPECT_EQ(t.Dirty().first, 0);
        EXPECT_EQ(t.Dirty().end, 8);
        EXPECT_EQ(t.Pixels()[size_t(bpp) - 1], 128);
    }
}
