/*
 * Tells whether a menu link is configured by testing its string for emptiness; Store checks the
 * prefix, and a value outside the enum gives false.
 */
#include "core/hub/links.h"

#include "platform/application.h"
#include "platform/services/app_config.h"
#include "platform/services/services.h"

namespace pipkin {

bool hasLink(Link link) {
    const AppConfig::Links& links = services().config.links;
    switch (link) {
        case Link::PrivacyPolicy: return !links.privacyPolicy.empty();
        case Link::MoreGames: return !links.moreGames.empty();
        case Link::Store: return !links.storePrefix.empty();
    }
    return false;
}

}  // namespace pipkin
