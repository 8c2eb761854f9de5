/*
 * Paints a button's image in its own colour or in grey, remembering its own colour the first time
 * the image is needed.
 */
#include "game/ui/BtnColorProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIJson.h"

bool BtnColorProxy::Load(const nlohmann::json& data) {
    engine::ui::json::Read(data, "gray", m_gray, "BtnColorProxy");
    return true;
}

engine::ui::Image* BtnColorProxy::Target() {
    engine::ui::Image* image = gameObject().GetComponent<engine::ui::Image>();
    // Read only once, before the first paint; a later read could take the grey for the button's
    // own colour.
    if (image != nullptr && !m_hasOwn) {
        // The colour the button was authored with is its normal colour.
        m_own = image->GetColor();
        m_hasOwn = true;
    }
    return image;
}

void BtnColorProxy::SetColor(bool normal) {
    m_normal = normal;
    if (engine::ui::Image* image = Target()) image->SetColor(normal ? m_own : m_gray);
}
