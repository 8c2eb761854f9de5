// A rig for tests of the game's own windows: the shipped resources and the language table.
#pragma once

#include <gtest/gtest.h>

#include "WindowTestRig.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "game/frame/D2TableMgr.h"
#include "game/frame/RefLanguage.h"
#include "game/ui/UIComponents.h"

class ShippedWindowsRig : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameUIComponents();
        engine::Input::Get().SetScreen(375, 667, 750, 1334);
        auto text = engine::LoadText("refdata/language");
        ASSERT_TRUE(text.has_value()) << "the language table is shipped";
        D2TableMgr::LoadByTable<RefLanguage>(RefLanguage::cacheMap,
                                             D2TableMgr::LoadTableByText("language", *text, 2, 3));
    }
};
