// A form's controls join it as they are made; a form that states another definition order gets that
// order, and a stated order that does not name every control once stops the load.
#include "platform/Label.h"
#include "platform/Widgets.h"
#include "tests/platform/TestForms.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace widgets = platform::widgets;

using toolkit_test::Rig;

namespace {

// Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB notation.
constexpr platform::BgrColor Red = 0x000000FF;
constexpr platform::BgrColor Blue = 0x00FF0000;

// Two labels on one place, red made first and blue second; the order the test gives, if any, stated.
class OverlapForm : public platform::Form {
public:
    using Order = std::function<std::vector<platform::Control*>(OverlapForm&)>;

    OverlapForm(platform::Application& app, const Order& order)
        : Form(app, "Overlap", {.caption = "Overlap", .clientWidth = 3000, .clientHeight = 2000}),
          RedLabel(*this, "RedLabel", {.rect = {150, 150, 1500, 450}, .backColor = Red}),
          BlueLabel(*this, "BlueLabel", {.rect = {150, 150, 1500, 450}, .backColor = Blue}) {
        // Runs in the constructor's body, after both labels are made, because the order function
        // takes their addresses. An empty function states nothing and leaves the order in which
        // the labels were made.
        if (order)
            stateDefinitionOrder(order(*this));
    }

    // Members are constructed in the order of their declaration, not of the initializer list, so
    // swapping these two lines would change which label is made first.
    platform::Label RedLabel;
    platform::Label BlueLabel;
};

QColor frontColour(const OverlapForm& form) {
    // The point (20, 20) lies inside both labels, which cover x 10 to 109 and y 10 to 39, so its
    // colour is that of the label in front.
    return widgets::clientArea(form)->grab().toImage().pixelColor(20, 20);
}

// What the load threw, or "loaded".
std::string loadFailure(OverlapForm& form) {
    try {
        form.Show();
    } catch (const std::logic_error& error) {
        // Other kinds of exception pass through and fail the test.
        return error.what();
    }
    return "loaded";
}

} // namespace

TEST(DefinitionOrder, AControlMadeWithItsFormAndNamedNowhereElseIsBuiltAndShown) {
    Rig rig;
    OverlapForm form(rig.app, {});
    rig.event([&] { form.Show(); });
    for (const platform::Label* label : {&form.RedLabel, &form.BlueLabel}) {
        ASSERT_NE(widgets::widget(*label), nullptr) << label->name();
        EXPECT_TRUE(widgets::widget(*label)->isVisible()) << label->name();
        // The form's measures are 15 to a pixel: 150, 150, 1500, 450 becomes 10, 10, 100, 30.
        EXPECT_EQ(widgets::widget(*label)->geometry(), QRect(10, 10, 100, 30)) << label->name();
    }
    EXPECT_EQ(frontColour(form), QColor(255, 0, 0)) << "the one made first lies in front";
}

TEST(DefinitionOrder, AStatedOrderDecidesTheStacking) {
    Rig rig;
    OverlapForm form(rig.app, [](OverlapForm& f) {
        // The reverse of the order in which they are made, so blue in front can come from the
        // stated order alone.
        return std::vector<platform::Control*>{&f.BlueLabel, &f.RedLabel};
    });
    rig.event([&] { form.Show(); });
    EXPECT_EQ(frontColour(form), QColor(0, 0, 255));
}

TEST(DefinitionOrder, AStatedOrderThatDoesNotNameEveryControlOnceStopsTheLoad) {
    struct Case {
        OverlapForm::Order order;
        std::string failure;
    };
    // Made before the cases and alive through the loop, since the last case refers to it for a
    // label that belongs to another form.
    Rig rig;
    const Case cases[] = {
        {[](OverlapForm& f) { return std::vector<platform::Control*>{&f.BlueLabel}; },
         "Overlap's stated definition order: RedLabel is missing"},
        {[](OverlapForm& f) {
             // Every control of the form is named, so the repeated one is all that is wrong here.
             // The foreign label in the next case likewise comes on top of a complete list.
             return std::vector<platform::Control*>{&f.BlueLabel, &f.RedLabel, &f.BlueLabel};
         },
         "Overlap's stated definition order: BlueLabel stands twice"},
        {[&rig](OverlapForm& f) {
             return std::vector<platform::Control*>{&f.BlueLabel, &f.RedLabel, &rig.A.Label1};
         },
         "Overlap's stated definition order: Label1 belongs to another form"},
    };
    for (const Case& c : cases) {
        // A new form for each case, so a failed load cannot influence the next one. The order is
        // stated in the constructor without an error; the failure is expected from Show().
        OverlapForm form(rig.app, c.order);
        EXPECT_EQ(loadFailure(form), c.failure);
        EXPECT_FALSE(form.loaded()) << c.failure;
        // The order has to be checked before any widget is made, so that a refused form leaves no
        // half-built window.
        EXPECT_EQ(widgets::window(form), nullptr) << "nothing is built: " << c.failure;
    }
}
