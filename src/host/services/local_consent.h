#pragma once

#include "host/services/courier.h"
#include "host/services/settings.h"
#include "platform/overlay.h"
#include "platform/services/consent.h"

namespace pipkin {

/// The form that asks a grown-up for consent. It takes all input, but the app runs on behind it.
class ConsentForm final : public Overlay {
public:
    /// On the landscape frame, which is drawn in the middle of the view.
    static constexpr Vec2 kDeclineButton{720, 810};
    static constexpr Vec2 kAcceptButton{1200, 810};

    /// `title` must outlive the form.
    void open(std::string_view title, std::function<void(bool accepted)> onAnswer);
    bool isOpen() const { return bool(answered); }
    void answer(bool accepted);

    void step(float) override {}
    void draw(Painter& painter) const override;
    bool isModal() const override { return isOpen(); }
    bool pausesApp() const override { return false; }
    void handle(const InputEvent& event) override;
    std::vector<Art> art() const override { return {panel, shield, button}; }

private:
    std::string_view heading;
    std::function<void(bool)> answered;
    Art panel{"common/dialogs/panel"}, shield{"common/ads/shield"}, button{"common/dialogs/pill"};
};

/// Stands in for the consent service: users in the EEA are asked once, and may change their answer later.
class LocalConsent final : public ConsentService {
public:
    LocalConsent(const ServiceSettings& settings, Courier& courier, ConsentForm& form)
        : settings(settings), courier(courier), form(form) {}

    void update(const Request& request, ServiceResult done) override;
    ConsentStatus status() const override { return known; }
    bool privacyOptionsRequired() const override;
    void loadForm(ServiceResult done) override;
    void showFormIfRequired(ServiceResult dismissed) override;
    void showPrivacyOptions(ServiceResult dismissed) override;

private:
    void ask(std::string_view title, ServiceResult dismissed);
    ServiceError failure() const;

    const ServiceSettings& settings;
    Courier& courier;
    ConsentForm& form;
    ConsentStatus known = ConsentStatus::Unknown;
};

}  // namespace pipkin
