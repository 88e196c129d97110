/*
 * Runs the decorating of the donut from the opening fade to leaving the scene. After a delay the
 * grid opens; a press on a category shows its list, and a press on a choice goes through choose,
 * which puts a drawing on the donut and sets that category's flag. Both kinds of press end in
 * pointHand, which works out the hint from the flags and scrollNum. onUpdate watches the flags
 * and, once the four are set, brings in Next and turns on the edible donut. Both Next and the last
 * bite leave through LoadNextScene.
 */
#include "modes/numbered_donut/decoration/decoration.h"

#include <charconv>

#include "core/dialogs/static_ref.h"
#include "modes/icecream_donut/donut/donut_shape.h"
#include "modes/icecream_donut/kit/by_name.h"
#include "modes/icecream_donut/scenes/sauces.h"
#include "modes/numbered_donut/buttons.h"
#include "monetization/funnel.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/collider.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace pipkin::Donuts {
namespace {

constexpr float kGridOpensAfter = 1.5f;
constexpr float kGridGrowSeconds = 1;
constexpr float kLeaveAfterNext = 1.3f;
constexpr float kLeaveAfterEnd = 3;
// Far above a view 12.8 units high, so the blocker covers nothing while no popup is open.
constexpr float kHiddenY = 50;

constexpr Paint kPlateBlue{0xAEDDFD, 0x8CC8F2, 0x5A9FD4};
constexpr std::uint32_t kPlateRim = 0xBFE6FF;
constexpr std::array<Paint, kChoices> kPlates{{{0xAEDDFD, 0x8CC8F2, 0x5A9FD4},
                                               {0xFFC2D6, 0xFFA3C2, 0xD9739A},
                                               {0xFFE58A, 0xFFD24A, 0xC99A1E},
                                               {0xB8F0C8, 0x8EDDA8, 0x4FA86E},
                                               {0xD9C8FF, 0xBFA8FF, 0x8A6FD1},
                                               {0xFFCFA8, 0xFFB27A, 0xD98040}}};
constexpr SauceMenu kCreams{kStrawberry, kChocolate, kWhipped, kBubblegum, kGrape, kMint};
constexpr std::array<std::string_view, kChoices> kSprinkles{"rainbow", "chips", "stars", "nuts", "hearts", "pearls"};

/// The popups under which the scene stands still.
bool popupOpen() {
    const Ref<StaticRef> panels = StaticRef::instnace;
    if (!panels) return false;
    for (const Ref<Object>& panel : {panels->ExitPanel, panels->VideoConformiation, panels->NoVideo}) {
        if (panel && panel->isActive()) return true;
    }
    return false;
}

/// The n of a path that starts with `prefix`, when it is a choice's number.
std::optional<int> numberAfter(std::string_view path, std::string_view prefix) {
    if (!path.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = path.substr(prefix.size());
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The rest of the path must be a number and nothing else. "Donut/Plate3" gives 2, an index
    // into the choice tables, while "Donut/Plate", "Donut/Plate3x" and "Donut/Plate7" give
    // nothing.
    if (error != std::errc{} || end != digits.data() + digits.size() || n < 1 || n > kChoices) return std::nullopt;
    return n - 1;
}

}  // namespace

Art decorationArt(std::string_view path) {
    if (const auto n = numberAfter(path, "Donut/Plate")) {
        const Paint& paint = kPlates.at(std::size_t(*n));
        std::vector<ColorSwap> swaps = repaint(kPlateBlue, paint);
        // The rim has a colour of its own that the repaint of the blue does not name, so it is
        // swapped separately and takes the plate's fill.
        swaps.push_back({kPlateRim, paint.fill});
        return {"donut/decoration/plate", swaps};
    }
    if (const auto n = numberAfter(path, "Donut/TopLayer")) {
        return recoloured("donut/decoration/glaze", kStrawberry, kCreams.at(std::size_t(*n)));
    }
    if (const auto n = numberAfter(path, "Donut/SparkLayer")) {
        return fmt::format("donut/decoration/sprinkles_{}", kSprinkles.at(std::size_t(*n)));
    }
    if (const auto n = numberAfter(path, "Donut/KetchupLayer")) {
        return recoloured("numbered/decoration/drizzle", kChocolate, kSyrups.at(std::size_t(*n)));
    }
    return {};
}

void Scene_Decoration::onCreated() {
    // A saved 1 under the scene's name puts Next at its resting place, live, from the start,
    // without waiting for the four choices.
    if (prefs().getInt(row().scene) == 1 && Next) {
        Next->setActive(true);
        setLive(Next, true);
        Next->setLocalPosition({nextX, Next->localPosition().y});
    }
}

void Scene_Decoration::onStarted() {
    // They wait in the hidden grid, where a search of the active objects would miss them.
    PlateButton = object().findChild("PlateButton");
    CreameButton = object().findChild("CreameButton");
    SparkButton = object().findChild("SparkButton");
    KetchupButton = object().findChild("KetchupButton");
    playOpeningFade();
    GameManager1::Instance().Counter = 0;
    scrollNum = 0;
    pk1 = pk2 = pk3 = pk4 = pka = false;
    invoke(&Scene_Decoration::BarTrue, kGridOpensAfter);
}

void Scene_Decoration::bind(const Ref<Object>& button, std::function<void()> handler) {
    button->get<tk2dButton>()->onClick.connect([this, button, handler = std::move(handler)] {
        // Set before the handler runs, because the handlers end up in PressedSprite, which finds
        // the tile to frame through focus_.
        focus_ = button;
        handler();
    });
}

void Scene_Decoration::BarTrue() {
    show(Canvas, true);
    const Ref<Object> grid = findObject("BigGrid");
    if (!grid) return;
    // The grid grows from the small scale it was built with. Its buttons become live only when it
    // has reached full size, so no category can be opened while it is still moving.
    tween(*grid).scale(1, kGridGrowSeconds).ease(Ease::InOutQuad).then([this] {
        // All four categories open together, so the child may decorate in any order.
        for (const Ref<Object>& category : {PlateButton, CreameButton, SparkButton, KetchupButton}) {
            setLive(category, true);
        }
        show(HandIndication2, true);
        pointHand();
    });
}

void Scene_Decoration::ScrollerOnOff() {
    for (const Ref<Object>& list : ScrollerArray) show(list, false);
}

void Scene_Decoration::BigBarButton(int num) {
    // Categories count from 1 and the array from 0. A number outside the range leaves the open
    // list as it is.
    if (num < 1 || num > int(ScrollerArray.size())) return;
    ScrollerOnOff();
    show(ScrollerArray.at(std::size_t(num - 1)), true);
    scrollNum = num;
    show(HandIndication2, false);
    playNamed("ClickSound1");
    PressedSprite();
    pointHand();
}

void Scene_Decoration::choose(std::string_view layerName, std::string_view path, int num, bool& flag) {
    const Ref<Object> layer = findObject(layerName);
    if (!layer) return;
    const auto picture = layer->get<SpriteRenderer>();
    // A layer without a drawing has had no choice yet, so the funnel hears of the first choice
    // only. The test must come before the new drawing is set below; later choices just replace the
    // picture.
    if (!picture->sprite) {
        if (const auto funnel = layer->get<DepthFunnel>()) funnel->DepthFunneling();
    }
    picture->color = Color{1, 1, 1, 1};
    picture->sprite = decorationArt(fmt::format("{}{}", path, num));
    VoiceSounds();
    playNamed("ClickSound1");
    // Set before pointHand, which would otherwise still take this category as undecided and leave
    // the hand on its list.
    flag = true;
    PressedSprite();
    pointHand();
}

void Scene_Decoration::ScrollerPlateButton(int num) {
    choose("Plate", "Donut/Plate", num, pk1);
}
void Scene_Decoration::ScrollerCreameButton(int num) {
    choose("TopLayer1", "Donut/TopLayer", num, pk2);
}
void Scene_Decoration::ScrollerSparkButton(int num) {
    choose("SparkLayer1", "Donut/SparkLayer", num, pk3);
}
void Scene_Decoration::ScrollerKetchupButton(int num) {
    choose("KetchupLayer1", "Donut/KetchupLayer", num, pk4);
}

void Scene_Decoration::PressedSprite() {
    // The frame is the button's parent and the neighbouring tiles are the children of the parent
    // above it. Without both levels there is nothing to frame.
    if (!focus_ || !focus_->parent() || !focus_->parent()->parent()) return;
    const Ref<Object> tile = focus_->parent();
    if (sp1) {
        // Every tile in the row is reset first, the pressed one included, and that one gets its
        // picked frame afterwards.
        for (const Ref<Object>& other : tile->parent()->children()) {
            if (const auto frame = other->get<SpriteRenderer>()) frame->sprite = sp1;
        }
    }
    if (const auto frame = tile->get<SpriteRenderer>()) frame->sprite = sp2;
}

void Scene_Decoration::pointHand() {
    const std::array<bool, 4> done{pk1, pk2, pk3, pk4};
    const std::array<Ref<Object>, 4> categories{PlateButton, CreameButton, SparkButton, KetchupButton};
    // True while the open list has no choice yet. With list 2 open and pk2 unset, only the second
    // list's hand shows and the grid's hand is hidden; once pk2 is set, the grid's hand goes to
    // the first category still undone, which is the plate if pk1 is unset.
    const bool choosing = scrollNum > 0 && !done.at(std::size_t(scrollNum - 1));
    for (std::size_t i = 0; i < chooseHands.size(); ++i) show(chooseHands.at(i), choosing && int(i) == scrollNum - 1);
    if (!HandIndication1) return;
    Ref<Object> target;
    for (std::size_t i = 0; i < done.size() && !target && !choosing; ++i) {
        if (!done.at(i)) target = categories.at(i);
    }
    HandIndication1->setActive(bool(target));
    if (target) HandIndication1->setPosition(target->position());
}

void Scene_Decoration::blockPopups() {
    const Ref<Object> blocking = findObject("Blocking");
    if (popupOpen()) {
        if (blocking) blocking->setPosition({0, 0});
        return;
    }
    // Written on each update without a popup, so a different time scale set elsewhere lasts only
    // until this runs again.
    gameClock().timeScale = 1;
    if (blocking) blocking->setPosition({0, kHiddenY});
}

void Scene_Decoration::onUpdate() {
    blockPopups();
    // pka makes the completion happen once. The flags are never cleared after the start, so a
    // choice changed later does not bring Next in again.
    if (pka || !(pk1 && pk2 && pk3 && pk4)) return;
    pka = true;
    NextCome();
    if (eating) {
        if (const auto mask = eating->get<EatMask>()) mask->setEnabled(true);
        if (const auto box = eating->get<Collider>()) box->setEnabled(true);
    }
    show(eatingHand, true);
}

void Scene_Decoration::NextCome() {
    setLive(Next, true);
    slideNextIn();
}

void Scene_Decoration::NextButton() {
    show(Canvas, false);
    setLive(Next, false);
    // The way out takes 1.3 s here and another 3 s in LoadNextScene, 4.3 s from the press.
    invoke(&Scene_Decoration::LoadNextScene, kLeaveAfterNext);
    playNamed("SuccessSound");
    playNamed("EndP1");
    playNamed("VoiceSound24");
    log::info("AdCall : {}", object().name);
    reportFunnel(Events::Complete);
}

void Scene_Decoration::LoadNextScene() {
    show(Canvas, false);
    invoke(&Scene_Decoration::LoadNextScene2, kLeaveAfterEnd);
}

void Scene_Decoration::LoadNextScene2() {
    log::info("Donuts Final Scene");
    // The base class must be named: a plain call would reach this class's own LoadNextScene, which
    // schedules this method again, and the scene would never be left.
    NumberedScene::LoadNextScene();
}

void EatMask::onPress() {
    if (!eating) return;
    show(ToolTab, false);
    log::info("click");
    start(OnTouchEat());
    if (const auto funnel = object().get<DepthFunnel>()) funnel->DepthFunneling();
}

/// The decoration's controller, when the scene has one.
Ref<Scene_Decoration> decorationScene() {
    const Ref<Object> controller = findObject("Scene_Decoration");
    return controller ? controller->get<Scene_Decoration>() : Ref<Scene_Decoration>{};
}

Routine EatMask::OnTouchEat() {
    show(Wall, true);
    if (const auto scene = decorationScene()) show(scene->eatingHand, false);
    // The box and the component go off before the first wait, so that a second press does not
    // start another round of bites.
    if (const auto box = object().get<Collider>()) box->setEnabled(false);
    setEnabled(false);
    for (const Ref<Object>& bite : object().children()) {
        // The donut's decorations are children as well; having no mask, they are passed over
        // without a wait.
        if (!bite->get<SpriteMask>()) continue;
        // The wait comes before each bite, so the first appears 0.3 s after the press. Ten bites
        // and the scraps take 3.3 s, and the end effect follows the last at once.
        co_await seconds(kBiteSeconds);
        bite->setActive(true);
        if (particle) {
            particle->object().setPosition(bite->position());
            particle->play();
            if (const auto munch = particle->object().get<AudioSource>()) munch->play();
        }
    }
    playNamed("EndP1");
    if (const auto scene = decorationScene()) scene->LoadNextScene();
    log::info("Eating : done");
}

}  // namespace pipkin::Donuts
