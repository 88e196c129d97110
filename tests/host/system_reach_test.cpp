/*
 * Checks what SystemReach finds in the process environment and what it leaves there. Variable
 * guards set or clear real environment variables and restore them in reverse order when the test
 * ends, while a temporary folder plays the runtime directory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "host/system_reach.h"
#include "host/temporary_folder.h"

namespace pipkin::host {
namespace {

/// Sets an environment variable for as long as it lives.
class Variable {
public:
    // An empty value removes the variable instead of setting it to an empty text. The name is kept
    // as a pointer, so it must outlive the guard.
    Variable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1);
    }
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    // Empty when the variable did not exist before, which is not the same as existing with an
    // empty text.
    std::optional<std::string> old_;
};

TEST(SystemReach, ReachesABusOrASoundServerOnlyWhereTheSystemHasOne) {
    const TemporaryFolder runtime;
    const Variable bus("DBUS_SESSION_BUS_ADDRESS", ""), pulse("PULSE_SERVER", "");
    const Variable folder("XDG_RUNTIME_DIR", runtime.path());
    SystemReach bare = SystemReach::find();
    EXPECT_FALSE(bare.hasSessionBus);
    EXPECT_EQ(bare.soundServer, "");

    std::filesystem::create_directory(runtime.path() / "pulse");
    std::ofstream(runtime.path() / "pulse/native").put('\0');
    EXPECT_EQ(SystemReach::find().soundServer, runtime.path() / "pulse/native");

    const Variable setUp("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1/bus");
    EXPECT_TRUE(SystemReach::find().hasSessionBus);
}

TEST(SystemReach, WithoutABusItLeavesAnAddressThatReachesNone) {
    const Variable bus("DBUS_SESSION_BUS_ADDRESS", "");
    SystemReach{}.apply();
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
}

}  // namespace
}  // namespace pipkin::host
