// The message bus: registration identity, snapshot dispatch, nesting and exceptions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/frame/Send.h"

namespace {

// Records which listeners the message bus calls, and in what order, by having them append names to
// one global list that the fixture empties before each test. The list is global so that free
// functions and lambdas without captures can write to it. Tests register listeners with Send, send
// a message and compare the whole list, so a missing, extra or misplaced call fails alike.
// Listeners are either a method on an object, a free function, or a BroadcastCallBack whose owner
// and number give it an identity.
std::vector<std::string> g_calls;

// The name tells objects apart in the list and the suffix tells methods apart, so one entry
// identifies both halves of a listener's identity.
struct Listener {
    std::string name;
    int heard = 0;
    void On(const SendArgs&) {
        ++heard;
        g_calls.push_back(name);
    }
    void OnOther(const SendArgs&) { g_calls.push_back(name + ".other"); }
    // Takes no payload; RegisterMsg accepts such a method as well.
    void OnNoArgs() { g_calls.push_back(name + ".noargs"); }
};

void FreeListener(const SendArgs&) {
    g_calls.push_back("free");
}

class SendTest : public ::testing::Test {
  protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(SendTest, SameMethodOnSameObjectRegistersOnce) {
    Listener a{"a"}, b{"b"};
    Send::RegisterMsg(SendType::GoldChange, &a, &Listener::On);
    Send::RegisterMsg(SendType::GoldChange, &a, &Listener::On);
    Send::RegisterMsg(SendType::GoldChange, &a, &Listener::OnOther); // another method: another listener
    Send::RegisterMsg(SendType::GoldChange, &b, &Listener::On);      // another object: another listener
    Send::RegisterMsg(SendType::GoldChange, &FreeListener);
    Send::RegisterMsg(SendType::GoldChange, &FreeListener);
    Send::SendMsg(SendType::GoldChange);
    // Six registrations leave four listeners, called in the order of their first registration; the
    // repeats neither add a call nor move an entry.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a.other", "b", "free"}));
    EXPECT_EQ(Send::Instance().ListenerCount(SendType::GoldChange), 4u);
}

struct Panel : Listener {
    void OnPanel(const SendArgs&) { g_calls.push_back(name + ".panel"); }
};

TEST_F(SendTest, AnInheritedMethodIsTheSameListenerThroughTheBaseOrTheDerivedClass) {
    Panel panel;
    panel.name = "panel";
    Send::RegisterMsg(SendType::GoldChange, &panel, &Listener::On);
    // Same object and same method as the line above, only typed as the base, so this is a
    // duplicate and "panel" is heard once.
    Send::RegisterMsg(SendType::GoldChange, static_cast<Listener*>(&panel), &Listener::On);
    Send::RegisterMsg(SendType::GoldChange, &panel, &Panel::OnPanel);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"panel", "panel.panel"}));
    // Registered through Panel, removed through Listener: the identity must not depend on the
    // static type of the pointer. Only OnPanel is left.
    Send::UnregisterMsg(SendType::GoldChange, static_cast<Listener*>(&panel), &Listener::On);
    EXPECT_EQ(Send::Instance().ListenerCount(SendType::GoldChange), 1u);
}

TEST_F(SendTest, UnregisterRemovesOnlyThatListenerAndReRegisteringMovesToTheEnd) {
    Listener a{"a"}, b{"b"}, c{"c"};
    for (Listener* l : {&a, &b, &c})
        Send::RegisterMsg(SendType::DiamondChange, l, &Listener::On);
    Send::UnregisterMsg(SendType::DiamondChange, &a, &Listener::On);
    Send::UnregisterMsg(SendType::DiamondChange, &a, &Listener::OnOther); // never registered: nothing happens
    Send::UnregisterMsg(SendType::FocusOn, &a, &Listener::On);            // kind without listeners
    // The earlier place of a is gone, so it joins behind b and c.
    Send::RegisterMsg(SendType::DiamondChange, &a, &Listener::On);
    Send::SendMsg(SendType::DiamondChange);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(SendTest, ExplicitIdentityLetsALambdaBeRemoved) {
    int owner = 0;
    int heard = 0;
    // Lambdas cannot be compared, so the address of owner and the number 7 stand for this one. Any
    // callback built from the same pair counts as the same listener.
    BroadcastCallBack cb(&owner, 7, [&heard](const SendArgs&) { ++heard; });
    Send::RegisterMsg(SendType::SaveGame, cb);
    Send::RegisterMsg(SendType::SaveGame,
                      BroadcastCallBack(&owner, 7, [&heard](const SendArgs&) { heard += 100; }));
    Send::SendMsg(SendType::SaveGame);
    // An empty function is enough here, since removal looks at the pair and does not call
    // anything.
    Send::UnregisterMsg(SendType::SaveGame, BroadcastCallBack(&owner, 7, {}));
    Send::SendMsg(SendType::SaveGame);
    EXPECT_EQ(heard, 1);
}

TEST_F(SendTest, PayloadIsTheSameArrayForEveryListenerAndEmptyWhenNoneIsGiven) {
    std::vector<const SendArgs*> seen;
    int owner = 0;
    // One owner with the numbers 1 and 2 makes two separate listeners.
    for (std::uintptr_t id = 1; id <= 2; ++id)
        Send::RegisterMsg(
            SendType::RefreshSecondTime,
            BroadcastCallBack(&owner, id, [&seen](const SendArgs& args) { seen.push_back(&args); }));
    const SendArgs args{std::any(std::string("12:00:00"))};
    Send::SendMsg(SendType::RefreshSecondTime, args);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &args);
    EXPECT_EQ(seen[1], &args);
    EXPECT_EQ(MsgArg<std::string>(*seen[0], 0), "12:00:00");

    seen.clear();
    Send::SendMsg(SendType::RefreshSecondTime);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0]->empty());
    // A send without payload hands out the shared empty array, so a listener can test its size
    // without a null check.
    EXPECT_EQ(seen[0], &Send::EmptyArgs());
}

TEST_F(SendTest, DispatchWalksTheListAsItWasWhenTheSendBegan) {
    Listener late{"late"}, other{"other"};
    int owner = 0;
    // The first listener removes the second and adds a third: the second is still called in this dispatch,
    // the third only from the next one.
    Send::RegisterMsg(SendType::FactoryChange, BroadcastCallBack(&owner, 1, [&](const SendArgs&) {
                          g_calls.push_back("first");
                          Send::UnregisterMsg(SendType::FactoryChange, &other, &Listener::On);
                          Send::RegisterMsg(SendType::FactoryChange, &late, &Listener::On);
                      }));
    Send::RegisterMsg(SendType::FactoryChange, &other, &Listener::On);
    Send::SendMsg(SendType::FactoryChange);
    // other is still called after its removal, so an object that unregisters during a dispatch has
    // to stay alive until that dispatch ends.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "other"}));
    g_calls.clear();
    Send::SendMsg(SendType::FactoryChange);
    // late was in the list when this send began. The first listener registers it again, which is a
    // duplicate and changes nothing.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(SendTest, AListenerThatRemovesItselfIsCalledThisTimeAndNotNextTime) {
    int owner = 0;
    int heard = 0;
    BroadcastCallBack self(&owner, 1, [&](const SendArgs&) {
        ++heard;
        // Built afresh from the same owner and number, because the lambda cannot name the callback
        // it lives in.
        Send::UnregisterMsg(SendType::FocusOn, BroadcastCallBack(&owner, 1, {}));
    });
    Send::RegisterMsg(SendType::FocusOn, self);
    Send::SendMsg(SendType::FocusOn);
    Send::SendMsg(SendType::FocusOn);
    EXPECT_EQ(heard, 1);
}

TEST_F(SendTest, NestedSendsRunDepthFirst) {
    int owner = 0;
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack(&owner, 1, [](const SendArgs&) {
                          g_calls.push_back("gold.1");
                          Send::SendMsg(SendType::MissionValueAdd);
                      }));
    Send::RegisterMsg(SendType::GoldChange,
                      BroadcastCallBack(&owner, 2, [](const SendArgs&) { g_calls.push_back("gold.2"); }));
    Send::RegisterMsg(SendType::MissionValueAdd,
                      BroadcastCallBack(&owner, 3, [](const SendArgs&) { g_calls.push_back("mission"); }));
    Send::SendMsg(SendType::GoldChange);
    // The inner send finishes before the outer one moves on to its second listener; messages are
    // not queued.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"gold.1", "mission", "gold.2"}));
}

TEST_F(SendTest, AThrowingListenerStopsTheDispatchAndStaysRegistered) {
    Listener after{"after"};
    int owner = 0;
    Send::RegisterMsg(SendType::SaveGame, BroadcastCallBack(&owner, 1, [](const SendArgs&) {
                          g_calls.push_back("thrower");
                          throw std::runtime_error("boom");
                      }));
    Send::RegisterMsg(SendType::SaveGame, &after, &Listener::OnNoArgs);
    // SendMsg lets the exception through, so the listeners behind the thrower miss this message,
    // but the registrations stay as they were.
    EXPECT_THROW(Send::SendMsg(SendType::SaveGame), std::runtime_error);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"thrower"}));
    EXPECT_EQ(Send::Instance().ListenerCount(SendType::SaveGame), 2u);
}

TEST_F(SendTest, AWrongArgumentTypeReachesTheSender) {
    int owner = 0;
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack(&owner, 1, [](const SendArgs& args) {
                          (void)MsgArg<double>(args, 0);
                      }));
    // std::any does not convert: it holds an int, and asking for a double throws. The send below
    // has no argument at index 0 and fails with the same exception, not with a read past the end.
    EXPECT_THROW(Send::SendMsg(SendType::DiamondChange, {std::any(3)}), std::bad_any_cast);
    EXPECT_THROW(Send::SendMsg(SendType::DiamondChange), std::bad_any_cast);
    EXPECT_NO_THROW(Send::SendMsg(SendType::DiamondChange, {std::any(3.0)}));
}

} // namespace
