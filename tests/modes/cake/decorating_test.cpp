#include <gmock/gmock.h>

#include "host/services/stand_ins.h"
#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/layer/decoration_parts.h"
#include "modes/cake/levels/layer/layer_cake.h"
#include "modes/cake/steps/mix_controller.h"
#include "platform/prefs.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

class Decorating : public CakeTest {
protected:
    static DecorationParts& parts() { return *findAll<DecorationParts>().at(0); }
};

TEST_F(Decorating, ACakeShownAgainWearsWhatWasChosenWithoutATouch) {
    useScene({306, "ShownAgain",
              [](Stage& stage) {
                  auto& parts = stage.root("parts").add<DecorationParts>();
                  parts.IsStickDipOnCake = true;
                  layerCake(stage.root("table"), parts, 0);
              },
              Orientation::Portrait});
    enterMode();
    controller().CoatingLayarParticle = 2;
    controller().tapinglayerIndux = 3;
    controller().DecoParticleLayercurrent = 2;
    controller().FruitDecolayerCurrent = 1;
    goTo("ShownAgain");
    run(0.1f);
    EXPECT_EQ(parts().CoatinglayerImage->sprite, parts().CoatinglayerSp.at(2));
    EXPECT_EQ(parts().TopartImage->sprite, parts().topcakePart.at(3));
    EXPECT_EQ(parts().MiddleLineCakeImage->sprite, parts().middleLineCakePart.at(3));
    EXPECT_TRUE(parts().particledropHolsclasses.at(2).particle.at(3)->isActive());
    EXPECT_TRUE(parts().currentFruitSelect.at(1)->isActive());
    EXPECT_FALSE(parts().currentFruitSelect.at(0)->isActive());
    EXPECT_EQ(controller().FruitDecolayerCurrent, 1);

    // No fruit went on: none is shown.
    controller().FruitDecolayerCurrent = -1;
    goTo("ShownAgain");
    run(0.1f);
    for (const Ref<Object>& fruit : parts().currentFruitSelect) EXPECT_FALSE(fruit->isActive());
}

}  // namespace
}  // namespace pipkin
