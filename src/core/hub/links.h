#pragma once

namespace pipkin {

/// The links that a grown-up may set for the settings menus.
enum class Link { PrivacyPolicy, MoreGames, Store };

/// A control whose link is empty is not shown, since a tap on it would do nothing.
bool hasLink(Link link);

}  // namespace pipkin
