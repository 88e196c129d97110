#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/stage.h"

namespace pipkin {

/// Builds one thing under a parent and returns it: a customer figure, a strawberry to drop.
using TemplateBuilder = std::function<Node(Node parent)>;

/// Makes a template known by name for the rest of the run; a second one of the same name replaces the first.
void addTemplate(std::string name, TemplateBuilder build);
bool hasTemplate(std::string_view name);
/// Builds a fresh copy of the named template under `parent`. An unknown name throws.
Node instantiate(std::string_view name, Node parent);

}  // namespace pipkin
