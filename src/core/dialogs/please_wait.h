#pragma once

#include "platform/behaviour.h"

namespace pipkin {

class Animator;
class AudioSource;
class SpriteRenderer;

/// The panel on which a character asks the child to wait for an ad, and says thank you after it.
class inGameLoadingAD : public Behaviour {
public:
    /// The character's y, out of sight and in place.
    static constexpr float kHiddenY = -1023.9f;
    static constexpr float kShownY = 26.1f;
    static inline Ref<inGameLoadingAD> instance;

    Ref<Object> adPanel;
    Ref<Object> characterOBJ;
    Ref<Animator> chrANIM;
    Ref<SpriteRenderer> shadowOBJ;
    Ref<Object> pleaseWaitText, loadingADText, thankyouText;
    Ref<AudioSource> pleaseWaitSound, thankyouSound;

    void showpanel();
    void showThankYou();
    void disableAdPanel();

private:
    void onCreated() override;
    Routine slideIn();
    void showCaptions(bool thanking);
};

}  // namespace pipkin
