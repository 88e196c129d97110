/*
 * Registers object builders by name and instantiates them under a parent, checking that copies are
 * separate and that an unregistered name ends as a logged error.
 */
#include "platform/templates.h"
#include "support/engine_test.h"

namespace pipkin {
namespace {

using Templates = EngineTest;

TEST_F(Templates, EachCopyIsBuiltAfreshUnderItsParentAndAnUnknownNameIsAnError) {
    addTemplate("Figure/0", [](Node parent) { return parent.sprite("figure", "common/next").scale(0.36f); });
    EXPECT_TRUE(hasTemplate("Figure/0"));
    EXPECT_FALSE(hasTemplate("Figure/8"));

    Ref<Object> first, second;
    build([&](Stage& stage) {
        const Node door = stage.root("door");
        first = *instantiate("Figure/0", door);
        second = *instantiate("Figure/0", door);
    });
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent()->name, "door");
    EXPECT_EQ(second->scale(), Vec2(0.36f));
    // The unknown name is used inside a build, whose failure reaches the error log rather than
    // this test as an exception.
    build([](Stage& stage) { instantiate("Figure/8", stage.root("door")); });
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("there is no template 'Figure/8'")));

    relaunch();
    EXPECT_FALSE(hasTemplate("Figure/0")) << "a new launch starts with none";
}

}  // namespace
}  // namespace pipkin
