#pragma once

#include "platform/behaviour.h"

// Behaviours that log positions while a scene is laid out, and markers that do nothing.

namespace pipkin {

/// While the pointer is held, logs how far `obj` lies from its own position taken as a screen point.
class collideScript : public Behaviour {
public:
    Ref<Object> obj;

private:
    void onUpdate() override;
    void onContact(Collider& other) override;
};

/// Logs the world position of every press.
class positionGet : public Behaviour {
    void onUpdate() override;
};

/// Logs the screen position of `obj`, once.
class WTSP : public Behaviour {
public:
    Ref<Object> obj;
    Vec2 screenXY{0};

private:
    void onStarted() override;
};

class ReadyEffect : public Behaviour {};
class pan : public Behaviour {};
class posScript : public Behaviour {};
class TimeHandler : public Behaviour {};

/// Names reserved in the preferences store.
struct AppConstants {
    static constexpr std::string_view IS_FIRST_TIME = "IS_FIRST_TIME";
    static constexpr std::string_view CHECK_LEVEL_1_LOCKED = "LEVEL_1_LOCKED";
    static constexpr std::string_view CHECK_LEVEL_2_LOCKED = "LEVEL_2_LOCKED";
    static constexpr std::string_view CHECK_LEVEL_3_LOCKED = "LEVEL_3_LOCKED";
    static constexpr std::string_view CHECK_LEVEL_4_LOCKED = "LEVEL_4_LOCKED";
};

}  // namespace pipkin
