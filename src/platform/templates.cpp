/*
 * Keeps builders by name in a map held by the engine's systems, and makes an object by looking its
 * builder up and calling it.
 */
#include "platform/templates.h"

#include <stdexcept>

#include "platform/internal/systems.h"

namespace pipkin {

void addTemplate(std::string name, TemplateBuilder build) {
    detail::systems().templates.insert_or_assign(std::move(name), std::move(build));
}

bool hasTemplate(std::string_view name) {
    const auto& templates = detail::systems().templates;
    return templates.find(name) != templates.end();
}

Node instantiate(std::string_view name, Node parent) {
    const auto& templates = detail::systems().templates;
    const auto found = templates.find(name);
    // Checked before the iterator is used; hasTemplate() asks the same question without throwing.
    if (found == templates.end()) throw std::out_of_range("there is no template '" + std::string(name) + "'");
    return found->second(parent);
}

}  // namespace pipkin
