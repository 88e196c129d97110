#pragma once

#include <array>
#include <string_view>

#include "monetization/funnel_words.h"
#include "platform/behaviour.h"

namespace pipkin::Donuts {

/// One scene of the numbered donut game: where its Next and Home lead, and its word in reports.
struct ChainRow {
    std::string_view scene;
    std::string_view next;
    std::string_view home;
    /// The second Home of the making and frying scenes; empty where there is none.
    std::string_view home1;
    std::string_view sceneWord;
    /// How long after the scene's end its next scene loads by itself.
    float autoDelay = 3;
};

inline constexpr std::string_view kMenuScene = "0 MainMenu";

inline constexpr ChainRow kShopping{"2 Scene_Shopping", "3 Scene_Cash", "GameSelection", {}, Events::DonutShopping};
inline constexpr ChainRow kCash{"3 Scene_Cash", "4 Scene_Making", "GameSelection", {}, Events::DonutCash};
inline constexpr ChainRow kMaking{"4 Scene_Making", "5 Scene_Shape",     "3 Scene_Cash",
                                  "GameSelection",  Events::DonutMaking, 1.3f};
inline constexpr ChainRow kShape{"5 Scene_Shape", "6 Scene_Frying", "4 Scene_Making", "GameSelection",
                                 Events::DonutShape};
inline constexpr ChainRow kFrying{"6 Scene_Frying", "7 Scene_Decoration", "5 Scene_Shape", "GameSelection",
                                  Events::DonutFrying};
inline constexpr ChainRow kDecoration{
    "7 Scene_Decoration", "GameSelection", "6 Scene_Frying", {}, Events::DonutDecoration, 0};

/// The play scenes in their order.
inline constexpr std::array<const ChainRow*, 6> kChain{&kShopping, &kCash, &kMaking, &kShape, &kFrying, &kDecoration};

/// What every play controller of the numbered scenes does with its Next and Home: each is an object in the scene
/// with a box collider and a `tk2dButton`, live while both are on. Its derived controller names its row.
class NumberedScene : public Behaviour {
public:
    explicit NumberedScene(const ChainRow& row) : row_(row) {}

    Ref<Object> Next, Home;
    /// Its place once it has slid in, as a local x.
    float nextX = 2.75f;

    const ChainRow& row() const { return row_; }

    /// The scene's end, as the shopping, cash and making scenes have it: the report and the load after the auto
    /// delay, Next's funnel report, and Next sliding in to wobble there. `celebrate` adds the burst and the sound.
    void NextCome(bool celebrate);
    /// Only slides Next in and wobbles it, as the frying and decoration scenes end.
    void slideNextIn();
    void AutoNextCall();
    void NextButton();
    void LoadNextScene();
    void HomeButton();
    void HomeButton1();
    void VoiceSounds();

    /// Switches a button's collider and `tk2dButton` together.
    static void setLive(const Ref<Object>& button, bool live);
    static bool isLive(const Ref<Object>& button);

protected:
    /// When the scene was finished before, Next shows from the start, sliding in over that many seconds.
    void showNextIfDone(float slideSeconds);
    /// Plays the opening fade of "BlackImageOpen", when the scene has one.
    void playOpeningFade();
    /// Reports [NewUsers, Donut, scene word, `action`].
    void reportFunnel(std::string_view action) const;
    void leaveFor(std::string_view scene);

private:
    void celebrateEnd();

    const ChainRow& row_;
};

}  // namespace pipkin::Donuts
