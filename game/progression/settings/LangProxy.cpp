/*
 * Keeps a label's text in step with the current language. Bind finds the label and subscribes to
 * LangChange; it is tried on attach, on enable and from SetKey until a label is there. From then
 * on each language change runs Show, which looks the stored key up again.
 */
#include "game/progression/settings/LangProxy.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/Send.h"

// Only the authored key is copied; the copy starts unbound and finds its own label and
// subscription.
LangProxy::LangProxy(const LangProxy& other) : Component(other), key(other.key) {}

LangProxy::LangProxy(std::string textKey, std::optional<std::vector<std::string>> args)
    : langKey(std::move(textKey)), langValue(std::move(args)), isDynamic(true) {}

// Without this, a later language change would call into a destroyed object.
LangProxy::~LangProxy() {
    if (m_subscribed) Send::UnregisterMsg(SendType::LangChange, this, &LangProxy::OnLangChange);
}

bool LangProxy::Load(const nlohmann::json& data) {
    if (auto it = data.find("key"); it != data.end() && it->is_string()) key = it->get<std::string>();
    return true;
}

void LangProxy::OnAttach() { Bind(); }

// A template may list the label after this component; the first enable binds it then.
void LangProxy::OnEnable() { Bind(); }

void LangProxy::Bind() {
    // Binding twice would subscribe twice and could take an already translated text for the key.
    if (m_bound) return;
    txt = gameObject().GetComponent<engine::ui::Label>();
    if (txt == nullptr) return;
    m_bound = true;
    if (!isDynamic) {
        langKey = !key.empty() ? key : txt->Text();
        Show();
    }
    Send::RegisterMsg(SendType::LangChange, this, &LangProxy::OnLangChange);
    m_subscribed = true;
}

void LangProxy::SetKey(std::string textKey, std::optional<std::vector<std::string>> args) {
    Bind();
    isDynamic = true;
    langKey = std::move(textKey);
    langValue = std::move(args);
    Show();
}

void LangProxy::ClearKey() {
    // Stays dynamic, so a later Bind does not read the label's number as a key.
    isDynamic = true;
    langKey.clear();
    langValue.reset();
}

void LangProxy::OnLangChange(const SendArgs&) { Show(); }

void LangProxy::Show() {
    if (txt == nullptr || langKey.empty()) return;
    txt->SetText(langValue ? RefLanguage::GetValueParam(langKey, *langValue) : RefLanguage::GetValue(langKey));
}
