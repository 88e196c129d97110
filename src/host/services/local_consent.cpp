/*
 * Asks for consent on a drawn form and keeps the answer in the preferences. An update works out
 * the status from the region and from whether an answer is stored; the form is then shown if that
 * status calls for it, or later from the privacy options. Both ways share one routine, which opens
 * the form, stores the answer and reports through the courier. The settings can make the service
 * fail, stay silent or answer its own form.
 */
#include "host/services/local_consent.h"

#include <utility>

#include "host/services/centred.h"
#include "platform/prefs.h"

namespace pipkin {
namespace {

using Behaves = ServiceSettings::Consent;

constexpr float kReplySeconds = 0.2f;
constexpr std::size_t kPurposeCount = 11;
constexpr Rect kFormArea{{400, 130}, {1520, 950}};
constexpr float kPanelBorder = 110;
constexpr Color kInk = rgb(0x4A2C2A);

}  // namespace

// The stored callback is also what marks the form as open, so `onAnswer` must hold a function.
void ConsentForm::open(std::string_view title, std::function<void(bool)> onAnswer) {
    heading = title;
    answered = std::move(onAnswer);
}

void ConsentForm::answer(bool accepted) {
    // The callback is taken out before it is called, so the form is already closed while it runs.
    // It can open the form again without that being undone, and a second answer does nothing.
    if (isOpen()) std::exchange(answered, {})(accepted);
}

void ConsentForm::handle(const InputEvent& event) {
    if (event.kind != InputEvent::Kind::PointerDown) return;
    // These areas are worked out as in `draw`; change both together, or presses will miss the
    // buttons seen. A press while the form is closed is ignored by `answer`.
    if (Rect::around(centredInView(kAcceptButton), button.size()).contains(event.position)) answer(true);
    if (Rect::around(centredInView(kDeclineButton), button.size()).contains(event.position)) answer(false);
}

void ConsentForm::draw(Painter& painter) const {
    if (!isOpen()) return;
    const Rect form = centredInView(kFormArea);
    const float middle = form.centre().x;
    // Only the height is wanted here: the 0 is dropped, as x comes from the middle of the form.
    const auto at = [](float y) { return centredInView(Vec2{0, y}).y; };
    painter.fill({{0, 0}, viewSize()}, kInk.withAlpha(0.55f));
    painter.panel(panel, form, kPanelBorder);
    painter.picture(shield, Rect::around({middle, at(300)}, shield.size() * 0.8f));
    painter.text(heading, {middle, at(470)}, 60, kInk);
    painter.text(
        "May this game and its partners use data from this\ndevice to personalise ads and measure how it is played?\n"
        "The game is the same whichever you choose.",
        {middle, at(615)}, 32, kInk);
    // Both answers look alike, so that neither is urged.
    for (const auto& [onFrame, label] : {std::pair(kDeclineButton, "Decline"), std::pair(kAcceptButton, "Accept")}) {
        const Vec2 centre = centredInView(onFrame);
        painter.picture(button, Rect::around(centre, button.size()));
        painter.text(label, centre - Vec2(0, 8), 52, {});
    }
}

// Judged afresh at each call. Being offline is reported ahead of a broken service.
ServiceError LocalConsent::failure() const {
    if (!settings.online) return "The device is offline.";
    if (settings.consent == Behaves::Error) return "The consent service is out of order.";
    return std::nullopt;
}

void LocalConsent::update(const Request& request, ServiceResult done) {
    // A silent service never calls `done`, and the status stays as it was.
    if (settings.consent == Behaves::Silent) return;
    const bool inEea = request.forceEea || settings.region == ServiceSettings::Region::Eea;
    courier.after(kReplySeconds, [this, inEea, done] {
        // Checked when the reply is due, so going offline during the wait counts. A failure leaves
        // the status and the preferences alone.
        if (!failure()) {
            // Only the presence of an answer matters: in the EEA a stored refusal gives Obtained
            // too. Elsewhere the status is NotRequired whatever is stored.
            const bool answered = prefs().has(kPurposeConsentsKey);
            known = !inEea ? ConsentStatus::NotRequired : answered ? ConsentStatus::Obtained : ConsentStatus::Required;
            prefs().setInt(kGdprAppliesKey, inEea);
        }
        courier.deliver(done, failure());
    });
}

bool LocalConsent::privacyOptionsRequired() const {
    // Until an update succeeds the region setting decides alone; `forceEea` is known only to the
    // request.
    if (known == ConsentStatus::Unknown) return settings.region == ServiceSettings::Region::Eea;
    return known != ConsentStatus::NotRequired;
}

void LocalConsent::loadForm(ServiceResult done) {
    courier.deliverAfter(kReplySeconds, std::move(done), failure());
}

void LocalConsent::showFormIfRequired(ServiceResult dismissed) {
    if (known != ConsentStatus::Required) return courier.deliver(dismissed, ServiceError());
    ask("A question for a grown-up", std::move(dismissed));
}

void LocalConsent::showPrivacyOptions(ServiceResult dismissed) {
    if (!privacyOptionsRequired())
        return courier.deliver(dismissed, ServiceError("There are no privacy options here."));
    ask("Privacy options", std::move(dismissed));
}

void LocalConsent::ask(std::string_view title, ServiceResult dismissed) {
    if (failure()) return courier.deliver(dismissed, failure());
    form.open(title, [this, dismissed](bool accepted) {
        // One character for each purpose: accepting stores eleven ones, declining eleven zeros.
        prefs().setString(kPurposeConsentsKey, std::string(kPurposeCount, accepted ? '1' : '0'));
        known = ConsentStatus::Obtained;
        courier.deliver(dismissed, ServiceError());
    });
    // Must come after `open`, since a closed form ignores answers. Ask leaves the form to the
    // player.
    if (settings.consent != Behaves::Ask) form.answer(settings.consent == Behaves::Accept);
}

}  // namespace pipkin
