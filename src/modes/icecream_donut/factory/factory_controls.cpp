/*
 * Links the machines' buttons with the panels on which the player picks a look for the ice cream.
 * A press goes to btnScript, which opens a panel or starts the machine; a pick goes to s5barbtn,
 * where choose() checks it, closes the panel and dresses the ice cream. Tick() then waits a second
 * and starts the machine through btnScript::instance, so the two classes meet in that shared
 * pointer. The index in val is what ties the parallel lists together.
 */
#include "modes/icecream_donut/factory/factory_controls.h"

#include "core/props/choice_grid.h"
#include "core/props/rewarded_lock.h"
#include "core/props/scene_controller.h"
#include "core/scene_kit.h"
#include "monetization/analytics_manager.h"

namespace pipkin {
namespace {

void report(std::string_view action) {
    reportStep("Icecream_Mode", "Factory_Scene", action);
}

void reportMachine(int number) {
    report(fmt::format("Machine_{}_Clicked", number));
}

}  // namespace

void btnScript::onCreated() {
    // The first button to be created takes this place, and it is the one that callOn_BtnFun()
    // starts.
    if (!instance) instance = this;
}

void btnScript::onUpdate() {
    // Checked on every update, so the indicator stays hidden for as long as the panel is open,
    // even if something shows it again.
    if (indicator && panel_true && panel_true->isActive()) indicator->setActive(false);
}

// Accepts a message when its argument is an int and its name is one of the three handlers;
// otherwise returns false and does nothing.
bool btnScript::onMessage(const Message& message) {
    const int* value = std::get_if<int>(&message.argument);
    const auto handler = message.name == "bar_btn"                ? &btnScript::bar_btn
                         : message.name == "on_btn"               ? &btnScript::on_btn
                         : message.name == "open_selection_panel" ? &btnScript::open_selection_panel
                                                                  : nullptr;
    if (!value || !handler) return false;
    (this->*handler)(*value);
    return true;
}

void btnScript::open_selection_panel(int value) {
    if (value == 5 || value == 6) reportMachine(value);
    Selection_Panel->setActive(true);
}

void btnScript::bar_btn(int value) {
    // Here 1 reports machine 1 and 3 reports machine 4. on_btn() covers machines 2 and 3, and
    // open_selection_panel() 5 and 6; other values report nothing.
    if (value == 1 || value == 3) reportMachine(value == 1 ? 1 : 4);
    if (indicator) indicator->setActive(false);
    each::setEnabled(listofhand_false, false);
    openPanelOnClick();
}

// Starts the machine. The collider goes off first, so the button cannot be pressed again. The
// order of the lists matters if a picture is in both: among the sprites "false" wins, among the
// hands "true" does.
void btnScript::on_btn(int value) {
    if (value == 1 || value == 2) reportMachine(value + 1);
    onbtn->get<BoxCollider2D>()->setEnabled(false);
    each::setEnabled(listofsp_true, true);
    each::setEnabled(listofsp_false, false);
    each::setEnabled(listofanimator_true, true);
    each::play(listofparticle_play);
    each::setEnabled(listofhand_false, false);
    each::setEnabled(listofhand_true, true);
}

void btnScript::openPanelOnClick() {
    barbtn->get<BoxCollider2D>()->setEnabled(false);
    if (panel_true) panel_true->setActive(true);
}

void s5barbtn::onCreated() {
    if (!instance) instance = this;
}

void s5barbtn::btn_click(Ref<Object> OBJ) {
    // The cone is remembered for other scripts only if the choice went through, not when a video
    // was asked for.
    if (choose(*OBJ, {icecreams_panel, "facoryCone_icecream", "icecreamCone", "icecream_cone_icecream_factory"})) {
        GlobalScript::selectedConeInMaking = val;
    }
}

void s5barbtn::btn_click_cream(Ref<Object> OBJ) {
    choose(*OBJ, {icecream_creams_panel, "facoryCone_flavor", "factoryCream", "factory_cream_icecream_factory"});
}

void s5barbtn::btn_click_lines(Ref<Object> OBJ) {
    choose(*OBJ, {icecream_lines_panel, "facoryCone_lines", "creamLines", "cream_lines_icecream_factory", true});
}

void s5barbtn::btn_click_creamCone(Ref<Object> OBJ) {
    choose(*OBJ, {icecream_top_cream_panel, "facoryCone_coneCream", "creamCone", "cream_cone_icecream_factory", true});
}

bool s5barbtn::choose(Object& button, const Kind& kind) {
    const std::string& name = button.name;
    // A button named with "_3" gives 3; a name without an index keeps the previous one. val
    // changes even if the button turns out to be locked, while valt follows only at the end.
    val = choiceIndex(name).value_or(val);
    if (askedForVideo(button, kind.rewardKey, "Icecream_Factory_Scene_" + name)) return false;

    report(name + "_Clicked");
    closePanel(kind);
    // The panel is already closing at this point, so an index beyond the lists still closes it,
    // but changes nothing on the ice cream and starts no machine.
    if (!listsHoldChoice()) {
        log::info("btn_click function: there is no choice {}", val);
        return false;
    }
    Tick();
    if (nameContains(button, kind.word)) AnalyticsManager::ReportDesignEvent(kind.designEvent);
    dressIceCream();
    valt = val;
    return true;
}

void s5barbtn::closePanel(const Kind& kind) {
    // Without a panel or a shade nothing is closed here, and linesDeco is not revealed either.
    if (!kind.panel || !blackLayer) return;
    kind.panel->get<Animator>()->restart("closePanelAnim");
    // The panel is hidden a second later, which leaves its closing animation time to play.
    after(1, call(kind.panel, &Object::setActive, false));
    if (kind.revealsDeco) after(1, call(linesDeco, &Object::setActive, true));
}

// An empty list passes, as most of them are optional. With val at 3, each filled list needs at
// least four entries.
bool s5barbtn::listsHoldChoice() const {
    const auto fits = [this](const auto&... lists) { return ((lists.empty() || val < std::ssize(lists)) && ...); };
    return val >= 0 &&
           fits(listofbtnSp, listofcolor, myCones_OnTrali, myCones_AfterTrali, myCones_Top, myCones, myConesParticles);
}

// Clears the earlier choice from the top cones and the particles before showing the new one; the
// other lists only have the chosen entry switched on. The entries are read by index without a
// check, so listsHoldChoice() must have passed first.
void s5barbtn::dressIceCream() {
    each::setActive(myCones_Top, false);
    for (const auto& part : changesp) part->sprite = listofbtnSp.at(val);
    if (top_cream_image) top_cream_image->sprite = listofbtnSp.at(val);
    each::setActive(myConesParticles, false);
    for (const auto* list : {&myCones_OnTrali, &myCones_AfterTrali, &myCones_Top, &myCones, &myConesParticles}) {
        if (!list->empty()) (*list)[val]->setActive(true);
    }
}

void s5barbtn::Tick() {
    if (!obj_false) return;
    blackLayer->restart("blackLayerFade_out");
    if (const auto sound = obj_false->get<AudioSource>()) sound->play();
    obj_false->get<Animator>()->restart("specialvlBackAnim");
    // The same second that closePanel() waits, so the machine starts as the panel disappears.
    invoke(&s5barbtn::callOn_BtnFun, 1);
    if (anime_true) anime_true->restart();
    if (bc) bc->setEnabled(true);
    if (partcle && !listofcolor.empty()) partcle->startColor = listofcolor.at(val);
    each::setEnabled(hand_true, true);
    each::setEnabled(hand_false, false);
}

// Sends -1, which on_btn() reports as no machine, since the pick has been reported already. All
// four panels are hidden, whichever was open.
void s5barbtn::callOn_BtnFun() {
    if (!btnScript::instance) return;
    btnScript::instance->on_btn(-1);
    each::setActive<Object>({icecreams_panel, icecream_creams_panel, icecream_lines_panel, icecream_top_cream_panel},
                            false);
}

}  // namespace pipkin
