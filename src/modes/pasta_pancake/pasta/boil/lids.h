#pragma once

#include "platform/behaviour.h"

namespace pipkin::Pasta {

/// The place on the pot where the lids go. Each lid that comes shows its part of the lid on the pot and brings up
/// the next step; the second completes the scene, which goes on by itself a little later.
class oncollisionEnable1 : public Behaviour {
public:
    /// The lid shown on the pot. When it has parts (children), each lid that comes shows the next one.
    Ref<Object> Dhakan;
    /// The parent of the scene's draggable things, which take their new places when a lid is on.
    Ref<Object> items;
    /// Lids placed so far.
    int i = 0;

    static constexpr int kLids = 2;
    /// How long the closed pot is shown before the scene goes on.
    static constexpr float kEndDelay = 3;
    /// The name the second lid is reported by.
    static constexpr std::string_view kSecondLid = "PatelaDhakan_2", kLastLid = "PatelaDhakan_last";

    /// Goes on as if Next had been pressed.
    void AutoEndScene();

private:
    void onContact(Collider& other) override;
    void showLid() const;
    void completeScene();
};

/// A lid that falls onto the pot: it stops falling where it meets the pot's rim, with its own sound if it has one.
class checkDhakan : public Behaviour {
public:
    static constexpr std::string_view kRimTag = "polydhakan";

private:
    void onContact(Collider& other) override;
};

}  // namespace pipkin::Pasta
