// The localized label: remembers its text key and arguments and re-renders on every language change.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/frame/BroadcastCallBack.h"

namespace engine::ui {
class Label;
}

/// Every text of the interface is a key of the language table. A label that carries a LangProxy shows the
/// key's text in the current language, formatted with its arguments, and shows it again whenever the
/// language changes, also while its window is closed. The key comes from the layout ("key") or from code
/// (Util::SetText / SetTextFormat, which mark the label dynamic).
///
/// Template keys: "key".
class LangProxy : public engine::Component {
public:
    LangProxy() = default;
    /// A label whose key comes from code: attaching it shows that key and never reads the label's old text.
    explicit LangProxy(std::string textKey, std::optional<std::vector<std::string>> args = std::nullopt);
    LangProxy(const LangProxy& other);
    ~LangProxy() override;
    bool Load(const nlohmann::json& data) override;

    std::string key;                                   ///< authored key (empty: the label's own text)
    std::string langKey;                               ///< the key shown now
    std::optional<std::vector<std::string>> langValue; ///< format arguments, or none
    bool isDynamic = false;                            ///< the key is set by code
    engine::ui::Label* txt = nullptr;

    /// Sets the key (and arguments) from code and shows it.
    void SetKey(std::string textKey, std::optional<std::vector<std::string>> args = std::nullopt);
    /// The label shows something that is not a text key (a number): language changes leave it alone.
    void ClearKey();
    /// Writes the localized text into the label.
    void Show();

protected:
    void OnAttach() override;
    void OnEnable() override;

private:
    void Bind();
    void OnLangChange(const SendArgs&);
    bool m_bound = false;
    bool m_subscribed = false;
};
