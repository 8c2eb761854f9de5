// Labels drawn into the interface batch: the drop shadow under the text.
#include <algorithm>

#include "UIFixture.h"
#include "engine/render/Batch2D.h"
#include "engine/ui/Label.h"

namespace uitest {
namespace {

class LabelTest : public UITest {
  protected:
    /// The glyph quads of a label "100" drawn alone, with the shadow the template gives it.
    const std::vector<Vertex2D>& DrawLabel(std::string_view extra) {
        std::string json = R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [{"name": "Earn", "components": [
                {"type": "RectTransform", "sizeDelta": [300, 80]},
                {"type": "Label", "text": "100", "fontSize": 46, "color": "#FFE15Aff")";
        json += extra;
        json += "}]}]}";
        Make(json);
        m_batch = Batch2D();
        UISystem::Get().Draw(m_batch);
        return m_batch.Vertices();
    }
    Batch2D m_batch;
};

TEST_F(LabelTest, AShadowDrawsEveryGlyphOnceMoreDarkAndOffsetBelowTheText) {
    const size_t plain = DrawLabel("").size();
    ASSERT_GT(plain, 0u) << "the label drew nothing";
    Scene::Instance().Clear();
    UISystem::Get().Reset();

    const auto& v = DrawLabel(R"(, "shadow": "#000000cc", "shadowOffset": [4, -4])");
    ASSERT_EQ(v.size(), plain * 2) << "one shadow quad per glyph quad";
    // The shadow goes first (under the text), every vertex of it black, moved right and down on the screen.
    const size_t half = plain;
    for (size_t i = 0; i < half; ++i) {
        EXPECT_EQ(glm::vec3(v[i].color), glm::vec3(0.0f)) << "vertex " << i;
        EXPECT_NEAR(v[i].pos.x - v[i + half].pos.x, 2.0f, 0.01f) << "4 canvas units at half scale";
        EXPECT_NEAR(v[i].pos.y - v[i + half].pos.y, 2.0f, 0.01f);
    }
    EXPECT_GT(v[half].color.r, 0.9f) << "the text itself keeps its colour";
}

} // namespace
} // namespace uitest
