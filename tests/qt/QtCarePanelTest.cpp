/*
 * Opens the care panel in a real Qt window and uses it as a person would: the fixture shows it
 * through the controller, tests click buttons found by accessible name, then check both the model
 * and the labels. Every test gets a new model, folder and window, so points spent in one never
 * reach another. The panel is already open when a test body starts, as the fixture's constructor
 * shows it.
 */
#include "QtCarePanel.h"
#include "FakeClock.h"
#include "PackFixture.h"
#include "QtWindowSystem.h"
#include "TempFolder.h"
#include "care/Catalog.h"
#include "care/panel/CarePanelController.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace mewlark::qt {
namespace {

// The panel of a pet "Tabby" with 30 paw points and 3 kibble, shown through the real window.
class QtCarePanelTest : public testing::Test {
  protected:
    test::FakeClock clock;
    test::TempFolder user;
    // Built from clock and user, so those two must stay declared above it: members are constructed
    // in order of declaration and destroyed in reverse.
    CareModel care{"tabby", clock, user.path()};
    PetPackRef pet = [] {
        SpriteBank sprites;
        sprites.set(Pose::idle, test::petPicture(100, 80));
        return std::make_shared<const PetPack>("tabby", "/packs/tabby",
                                               PetInfo{"Tabby", "cat", "she", std::nullopt},
                                               std::move(sprites), std::nullopt);
    }();
    QtWindowSystem windows{true};
    // The classic locale keeps the expected texts the same whatever the machine's own locale is.
    CarePanelController controller{windows, std::locale::classic()};
    std::vector<std::string> fed;

    QtCarePanelTest() {
        controller.show(care, pet, {[this](const Food& food) { fed.push_back(food.id); }, [] {}});
    }
    // Casting to a reference throws std::bad_cast if the controller holds another kind of panel,
    // so a test can't go on with the wrong one.
    QtCarePanel& panel() { return dynamic_cast<QtCarePanel&>(*controller.panel); }
    // Searches anew at each call, so no pointer is kept across a click that changes the panel's
    // content.
    QPushButton* button(const QString& accessibleName) {
        for (QPushButton* candidate : panel().findChildren<QPushButton*>())
            if (candidate->accessibleName() == accessibleName)
                return candidate;
        ADD_FAILURE() << "no button " << accessibleName.toStdString();
        return nullptr;
    }
    // With MEWLARK_SHOTS naming a folder, keeps a picture of the panel there to look at.
    void keepPicture(const QString& name) {
        QApplication::processEvents(); // let the layout settle first
        if (const char* folder = std::getenv("MEWLARK_SHOTS"))
            panel().grab().save(QString(folder) + "/" + name + ".png");
    }
    // A rich text label holds HTML; its tags are removed so that tests compare the words a reader
    // sees.
    static QString shown(const QLabel& label) {
        return label.textFormat() == Qt::RichText
                   ? QTextDocumentFragment::fromHtml(label.text()).toPlainText()
                   : label.text();
    }
    // A label counts only if nothing between it and the panel is hidden; the panel itself need not
    // be on screen.
    bool showsText(const QString& text) {
        for (QLabel* label : panel().findChildren<QLabel*>())
            if (shown(*label) == text && label->isVisibleTo(&panel()))
                return true;
        return false;
    }
};

TEST_F(QtCarePanelTest, OpensTitledWithTheContent) {
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().windowTitle(), "Care for Tabby");
    EXPECT_EQ(panel().width(), 400);
    EXPECT_TRUE(showsText("40")); // 30 and the first day's bonus
    EXPECT_TRUE(showsText("Welcome back! +10 paw points"));
    EXPECT_TRUE(button("Feed Crunchy kibble")->isEnabled());
    EXPECT_FALSE(button("Feed Tasty treat")->isEnabled());
    EXPECT_TRUE(button("Buy Party cake for 40 paw points")->isEnabled()); // exactly the balance
    EXPECT_FALSE(button("Unlock the Mischief pack")->isEnabled());
    keepPicture("panel-food");
}

TEST_F(QtCarePanelTest, ClickingBuyChargesAndTheWindowFollows) {
    button("Buy Tasty treat for 10 paw points")->click();
    // The treat's 10 points come off the opening 40, which leaves 30.
    EXPECT_EQ(care.state().points, 30);
    EXPECT_EQ(care.count(*Catalog::food("treat")), 1);
    EXPECT_TRUE(showsText("30"));
    EXPECT_TRUE(showsText("Bought Tasty treat."));
    EXPECT_TRUE(button("Feed Tasty treat")->isEnabled());
    button("Feed Tasty treat")->click();
    // The callback that the constructor gave to show() records the id, so this proves the click
    // reached it exactly once.
    EXPECT_EQ(fed, std::vector<std::string>{"treat"});
}

TEST_F(QtCarePanelTest, GoalsTabChoosesAGoal) {
    button("Save for the Mischief pack")->click();
    EXPECT_EQ(care.state().goal, "mischief");
    EXPECT_TRUE(showsText("😼  Saving for: Mischief pack"));
    // The same goal's button now has another accessible name; a null pointer here would mean it
    // was not found.
    EXPECT_TRUE(button("Stop saving for the Mischief pack"));
    panel().findChild<QPushButton*>("lastSegment")->click();
    keepPicture("panel-goals");
}

TEST_F(QtCarePanelTest, EscapeOnlyHides) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the result can be checked without running
    // the event loop.
    QApplication::sendEvent(&panel(), &escape);
    EXPECT_FALSE(controller.isVisible());
    controller.show(care, pet, {});
    EXPECT_TRUE(controller.isVisible());
}

} // namespace
} // namespace mewlark::qt
