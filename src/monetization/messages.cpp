#include "monetization/messages.h"

#include <typeinfo>

#include "platform/services/device.h"

namespace pipkin {

void MonetizationLogger::Log(std::string_view message) {
    device().logMessage(message);
}

void MonetizationLogger::LogError(std::string_view message) {
    device().logError(message);
}

void MonetizationLogger::LogException(std::string_view message, const std::exception& error) {
    LogError(message);
    // An exception carries no stack trace; its type is the nearest thing.
    LogError(typeid(error).name());
}

void MobileToast::Show(std::string_view message, bool isLong) {
    device().showToast(message, isLong);
}

}  // namespace pipkin
