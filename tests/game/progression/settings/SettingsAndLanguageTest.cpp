// Preferences: the first language from the device, switches that persist and apply, labels that follow
// language changes, and the rating prompt at its one level.
#include <gtest/gtest.h>

#include "engine/core/FramePacing.h"
#include "game/frame/ToolMgr.h"
#include "tests/game/economy/MessageLog.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/DeviceLocale.h"
#include "engine/services/Haptics.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/D2TableMgr.h"
#include "game/frame/LocalSave.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/RefUnits.h"
#include "game/frame/Send.h"
#include "game/progression/settings/LangProxy.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/progression/settings/LanguageMgr.h"
#include "game/progression/settings/LanguageWindow.h"
#include "game/progression/settings/SettingWindow.h"
#include "game/progression/settings/RateMgr.h"
#include "game/progression/settings/SettingsMgr.h"
#include "game/progression/settings/SoundMgr.h"
#include "game/scene/Util.h"
#include "game/ui/WindowMgr.h"

namespace {

// Covers the player's preferences from the saved value to what the screen, the sound and the frame
// pacing do with it. SetUp fixes the device locale and loads the real language table, so the texts
// can be compared with its rows. The managers are singletons that take their values from LocalSave
// in Init, so calling Init again plays the part of a restart. A change goes through SettingsMgr,
// which saves it, applies it and, for a language, announces it so that labels and open windows
// redraw. The window tests tap the real buttons to check the wiring as well.
class SettingsAndLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetDeviceLocaleOverride("en_GB");
        auto text = engine::LoadText("refdata/language");
        // A fatal failure in SetUp skips the test body, which could not compare any text without
        // the table.
        ASSERT_TRUE(text.has_value());
        D2TableMgr::LoadByTable<RefLanguage>(RefLanguage::cacheMap,
                                             D2TableMgr::LoadTableByText("language", *text, 2, 3));
    }
    // The override is global, so it is removed here and does not reach tests that run later.
    void TearDown() override { engine::SetDeviceLocaleOverride(std::nullopt); }

    static engine::ui::Label* NewLabel(const char* name, engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::ui::RectTransform>();
        return go->AddComponent<engine::ui::Label>();
    }
};

TEST_F(SettingsAndLanguageTest, TheFirstStartTakesTheDeviceLanguage) {
    struct Case {
        const char* locale;
        int saved;
        const char* name;
    };
    // Chinese is decided by region: zh and zh_CN give 40, zh_TW gives 41. Dutch has no texts in
    // the table, so nl_NL starts in English, 10, as does a device that names no language.
    for (const Case& c : {Case{"zh", 40, "简体中文"}, Case{"zh_CN", 40, "简体中文"}, Case{"zh_TW", 41, "繁體中文"},
                          Case{"nl_NL.UTF-8", 10, "English"}, Case{"ja_JP", 22, "日本語"}, Case{"pt_BR", 28, "português"},
                          Case{"th", 36, "ไทย"}, Case{"", 10, "English"}}) {
        SCOPED_TRACE(c.locale);
        // A saved language wins over the device's, so the last case's choice must go before the
        // next locale is tried.
        LocalSave::DeleteAll();
        engine::SetDeviceLocaleOverride(std::string(c.locale));
        LanguageMgr::Instance().Init();
        SettingsMgr::Instance().Init();
        // The default -1 shows that the choice was really written and not just held in memory.
        EXPECT_EQ(LocalSave::GetInt("CurLanguage", -1), c.saved);
        EXPECT_EQ(SettingsMgr::CurLang(), c.saved);
        EXPECT_EQ(LanguageMgr::Instance().GetLangDes(), c.name);
    }
}

TEST_F(SettingsAndLanguageTest, ASavedLanguageWinsAndAnUnknownOneFallsBackToEnglishTexts) {
    // The saved 22 is Japanese and the device says German; the text below must come from the
    // Japanese column.
    LocalSave::SetInt("CurLanguage", 22);
    engine::SetDeviceLocaleOverride("de_DE");
    LanguageMgr::Instance().Init();
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), 22);
    EXPECT_EQ(RefLanguage::GetValue("Music"), RefLanguage::GetRef("Music")->JA);

    LocalSave::SetInt("CurLanguage", 9);  // Dutch: no texts
    LanguageMgr::Instance().Init();
    EXPECT_EQ(LanguageMgr::Instance().CurLang(), 9) << "kept as it stands";
    // The number 9 is kept as the choice, but its texts and its name in the settings are the
    // English ones.
    EXPECT_EQ(RefLanguage::GetValue("Music"), "Music");
    EXPECT_EQ(SettingsMgr::GetLanguageDesc(9), "English");
    // Chinese has a general number, 6, besides 40, and both get the same name.
    EXPECT_EQ(SettingsMgr::GetLanguageDesc(6), "简体中文");
}

TEST_F(SettingsAndLanguageTest, SwitchingTheLanguageReRendersEveryLabelOpenOrNot) {
    LanguageMgr::Instance().Init();
    auto* shown = NewLabel("Shown");
    auto* hidden = NewLabel("InAClosedWindow");
    // An inactive object must still follow the language, or a closed window would open with old
    // texts.
    hidden->gameObject().SetActive(false);
    auto* authored = NewLabel("Authored");
    authored->SetText("SETTINGS");  // a layout's text is its key
    // With no key set from code, LangProxy takes the text the label already has as its key, so it
    // is added after SetText.
    authored->gameObject().AddComponent<LangProxy>();
    auto* number = NewLabel("Number");
    Util::SetText(shown, "Sound");
    Util::SetTextFormat(hidden, "Stage {0} - {1}", {"3", "MAX"});
    Util::SetText(number, "Music");
    // The number replaces the key "Music" set just before. If the label kept that key, the next
    // language change would write the word over the money.
    Util::SetText(number, 1234567.0);  // the same label now shows money
    const std::string money = number->Text();

    int changes = 0;
    Send::RegisterMsg(SendType::LangChange, BroadcastCallBack(this, 1, [&](const SendArgs&) { ++changes; }));
    SettingsMgr::SetCurLang(30);
    EXPECT_EQ(changes, 2) << "the manager and the settings each announce it";
    const auto* sound = RefLanguage::GetRef("Sound");
    EXPECT_EQ(shown->Text(), sound->RU);
    EXPECT_EQ(hidden->Text(), RefLanguage::GetValueParam("Stage {0} - {1}", {"3", "MAX"}));
    // Proves that the row has a Russian text of its own; otherwise the line above would also pass
    // on a label that was not redrawn.
    EXPECT_NE(hidden->Text(), "Stage 3 - MAX");
    EXPECT_EQ(authored->Text(), RefLanguage::GetRef("SETTINGS")->RU);
    EXPECT_EQ(number->Text(), money) << "a number is not turned back into a text";
    EXPECT_EQ(LocalSave::GetInt("CurLanguage", -1), 30);

    // Going back works because the labels remember their English keys and not the Russian text
    // they show.
    SettingsMgr::SetCurLang(10);
    EXPECT_EQ(shown->Text(), "Sound");
    EXPECT_EQ(hidden->Text(), "Stage 3 - MAX");
}

// A label that showed a number or a translated text before its key comes from code: that old text is no
// key, and looking it up would report a missing text that nobody asked for.
TEST_F(SettingsAndLanguageTest, AKeyFromCodeNeverLooksUpTheLabelsOldText) {
    LanguageMgr::Instance().Init();
    auto* plain = NewLabel("Plain");
    // Written to the label itself and not through Util, so the label has a text but no key.
    plain->SetText("1.23K");
    auto* formatted = NewLabel("Formatted");
    formatted->SetText("Stufe 3");
    // The sink is in place before the keys are set, so it catches a failed lookup both then and at
    // the language change below.
    engine::MemoryLogSink log;
    Util::SetText(plain, "Sound");
    Util::SetTextFormat(formatted, "Stage {0} - {1}", {"3", "MAX"});
    EXPECT_FALSE(log.Contains("error RefLanguage key:"));
    EXPECT_EQ(plain->Text(), "Sound");
    EXPECT_EQ(formatted->Text(), "Stage 3 - MAX");

    SettingsMgr::SetCurLang(30);
    EXPECT_EQ(plain->Text(), RefLanguage::GetRef("Sound")->RU) << "still follows the language";
    EXPECT_FALSE(log.Contains("error RefLanguage key:"));
}

TEST_F(SettingsAndLanguageTest, SwitchesPersistAndApply) {
    SettingsMgr& s = SettingsMgr::Instance();
    s.Init();
    EXPECT_TRUE(s.OpenSound());
    EXPECT_FLOAT_EQ(SoundMgr::Instance().SoundVolume(), 1.0f);
    // Music that is switched on plays at half volume and sound at full, so the two switches do not
    // share one level.
    EXPECT_FLOAT_EQ(SoundMgr::Instance().MusicVolume(), 0.5f);

    s.SetOpenSound(false);
    s.SetOpenMusic(false);
    EXPECT_FLOAT_EQ(SoundMgr::Instance().SoundVolume(), 0.0f);
    EXPECT_FLOAT_EQ(SoundMgr::Instance().MusicVolume(), 0.0f);
    // The counter runs on from earlier use, so taps are compared with this starting value.
    const int taps = engine::Haptics::Get().PlayCount();
    s.SetOpenVibrate(false);
    s.PlayVibrate();
    EXPECT_EQ(engine::Haptics::Get().PlayCount(), taps) << "no tap while vibration is off";
    // Turning vibration on gives one tap by itself: the count rises although PlayVibrate is not
    // called again.
    s.SetOpenVibrate(true);
    EXPECT_EQ(engine::Haptics::Get().PlayCount(), taps + 1);
    EXPECT_EQ(engine::Haptics::Get().Last(), engine::HapticPreset::LightImpact);

    // What a restart reads back.
    EXPECT_EQ(LocalSave::GetInt("OpenSound", -1), 0);
    EXPECT_EQ(LocalSave::GetInt("OpenMusic", -1), 0);
    EXPECT_EQ(LocalSave::GetInt("OpenVibrate", -1), 1);
    // Init must apply the saved switches and not only read them, which is why the volume is
    // checked once more below.
    s.Init();
    EXPECT_FALSE(s.OpenSound());
    EXPECT_FALSE(s.OpenMusic());
    EXPECT_TRUE(s.OpenVibrate());
    EXPECT_FLOAT_EQ(SoundMgr::Instance().SoundVolume(), 0.0f);
}

TEST_F(SettingsAndLanguageTest, TheSettingsWindowTogglesAndShowsEachSwitch) {
    SettingsMgr::Instance().Init();
    WindowMgr::Instance().OpenWindow("SettingWindow");
    auto* w = SettingWindow::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->imgSound->SpriteKey(), "UI/UI_btn_sound_on");
    EXPECT_EQ(w->txtLanguage->Text(), "English");
    const int played = SoundMgr::Instance().SoundsStarted();
    // The tap finds the button by its path and goes through the UI, so a renamed object or an
    // unconnected button fails here.
    ASSERT_TRUE(engine::ui::TapPath(w->gameObject(), "Root/BG/Layout/BtnBg/btnSound").ok);
    EXPECT_FALSE(SettingsMgr::Instance().OpenSound());
    EXPECT_EQ(w->imgSound->SpriteKey(), "UI/UI_btn_sound_off");
    EXPECT_EQ(SoundMgr::Instance().SoundsStarted(), played) << "no click when sound goes off";
    ASSERT_TRUE(engine::ui::TapPath(w->gameObject(), "Root/BG/Layout/BtnBg/btnSound").ok);
    // The click is played after the switch has changed: turning sound off is silent, turning it on
    // is heard.
    EXPECT_EQ(SoundMgr::Instance().SoundsStarted(), played + 1);
    EXPECT_EQ(SoundMgr::Instance().LastSound(), "click");
    ASSERT_TRUE(engine::ui::TapPath(w->gameObject(), "Root/BG/Layout/BtnBg/btnMusic").ok);
    EXPECT_EQ(w->imgMusic->SpriteKey(), "UI/sound03_off");
    EXPECT_FLOAT_EQ(SoundMgr::Instance().MusicVolume(), 0.0f);

    // The language window lists every language; a tap switches and closes it, and the open settings
    // window names the new language.
    ASSERT_TRUE(engine::ui::TapPath(w->gameObject(), "Root/BG/Layout/Language/Button").ok);
    auto* lang = LanguageWindow::Instance();
    ASSERT_NE(lang, nullptr);
    EXPECT_EQ(lang->btnViewList.size(), 15u);
    // The ninth button is Japanese, number 22; its place in the list and its language number are
    // different things.
    ASSERT_TRUE(engine::ui::Tap(*lang->btnViewList[8]->go).ok);
    EXPECT_EQ(SettingsMgr::CurLang(), 22);
    EXPECT_FALSE(lang->hasOpen);
    EXPECT_EQ(w->txtLanguage->Text(), "日本語");
}

TEST_F(SettingsAndLanguageTest, NotationAndFramePacingAreSavedAppliedAndShownByTheWindow) {
    auto units = engine::LoadText("refdata/units");
    ASSERT_TRUE(units.has_value());
    // The short form such as 1.23K takes its letters from this table, so it is loaded before the
    // window shows a number.
    D2TableMgr::LoadByTable<RefUnits>(RefUnits::cacheMap, D2TableMgr::LoadTableByText("units", *units, 2, 3));
    SettingsMgr& s = SettingsMgr::Instance();
    // Read before Init, so that the line after it can show that Init changed no pacing when
    // nothing was saved.
    const uint64_t paced = engine::FramePacing::Get().Changes();
    s.Init();
    EXPECT_EQ(engine::FramePacing::Get().Changes(), paced) << "a fresh game keeps the command line's pacing";
    WindowMgr::Instance().OpenWindow("SettingWindow");
    auto* w = SettingWindow::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtNumbers->Text(), "1.23K");
    EXPECT_EQ(w->txtBattery->Text(), "Off");
    EXPECT_EQ(w->txtFrameRate->Text(), "60 fps");

    // The log starts after the window has opened, so it counts just the one message caused by the
    // tap.
    MessageLog log({SendType::GoldChange});
    ASSERT_TRUE(engine::ui::TapPath(w->gameObject(), "Root/BG/Layout/Numbers/Button").ok);
    EXPECT_EQ(ToolMgr::ACNum(5e12), "5.00e12") << "every money label";
    EXPECT_EQ(w->txtNumbers->Text(), "1.23e3");
    EXPECT_EQ(log.Of(SendType::GoldChange).size(), 1u) << "the money labels are told to redraw";
    ASSERT_TRUE(engine::ui::TapPath(w->gameObject(), "Root/BG/Layout/Battery/Button").ok);
    ASSERT_TRUE(engine::ui::TapPath(w->gameObject(), "Root/BG/Layout/FrameRate/Button").ok);
    EXPECT_EQ(w->txtFrameRate->Text(), "30 fps");
    EXPECT_TRUE(engine::FramePacing::Get().BatterySaver());
    EXPECT_EQ(engine::FramePacing::Get().FrameCap(), 30);
    SettingsMgr::SetCurLang(15);
    EXPECT_EQ(w->txtBattery->Text(), "An") << "On and Off follow the language";
    // 45 is not one of the allowed rates: it is refused and the 30 chosen before stays.
    EXPECT_FALSE(s.SetFrameCap(45));
    EXPECT_EQ(s.FrameCap(), 30);

    // A restart reads them back.
    ToolMgr::SetNotation(ToolMgr::Notation::Units);
    // The notation was put back to Units just above without saving it, so a result of Scientific
    // can only come from the store.
    s.Init();
    EXPECT_EQ(s.Notation(), ToolMgr::Notation::Scientific);
    EXPECT_TRUE(s.BatterySaver());
    EXPECT_EQ(s.FrameCap(), 30);
    // The notation is shared by the whole program and is not reset with the fixture, so later
    // tests need it back at Units.
    ToolMgr::SetNotation(ToolMgr::Notation::Units);
}

TEST_F(SettingsAndLanguageTest, TheRatingWindowComesAtLevelFifteenOfTheFirstFloorOnly) {
    RateMgr::Instance().Init();
    struct Case {
        int floor, level;
        bool opens;
    };
    // The case that opens the window comes last, because the others expect it closed. Level 16
    // does not open it, so the level must be exactly 15, and floor 2 at level 15 shows that the
    // floor counts too.
    for (const Case& c : {Case{1, 14, false}, Case{1, 16, false}, Case{2, 15, false}, Case{1, 15, true}}) {
        SCOPED_TRACE(std::to_string(c.floor) + "/" + std::to_string(c.level));
        // Both arguments go in as int, floor first and then level.
        Send::SendMsg(SendType::ShowRate, {std::any(c.floor), std::any(c.level)});
        EXPECT_EQ(WindowMgr::Instance().IsOpen("RateWindow"), c.opens);
    }
}

} // namespace
