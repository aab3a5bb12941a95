/*
 * Checks the application's launch and its frames against a fake desktop, windows, clock and
 * preferences. Packs and the saved petID must be in place before applicationDidFinishLaunching(),
 * which picks a pet and keeps running, or ends after an alert or a rendered picture. After a
 * launch the tests set the pet, pointer or clock by hand, call tick() or a window method, and read
 * the result from the fakes. The clock has to be advanced before the tick that is to see it.
 */
#include "CatRigAccess.h"
#include "LaunchedPet.h"
#include "packs/PetLibrary.h"
#include "platform/Files.h"

#include <fstream>
#include <gtest/gtest.h>
#include <zlib.h>

namespace mewlark {
namespace {

using namespace test;

// Each test writes its packs and launches as it needs.
class AppDelegateTest : public testing::Test, public ControllerRig {
  protected:
    // Has to run before the launch. The folder serves as the pack's id, which petID refers to, and
    // the name decides the order of the packs.
    void addPack(const std::string& folder, const std::string& name) {
        prepare({.folder = folder, .petJson = petJson(name)});
    }
};

TEST_F(AppDelegateTest, NoPetsTellsTheUserOpensTheFolderAndQuits) {
    EXPECT_EQ(delegate.applicationDidFinishLaunching(), AppDelegate::Launch::terminated);
    auto folder = PetLibrary::userPetsFolder(fakes.user.path());
    ASSERT_EQ(fakes.desktop.alerts.size(), 1u);
    EXPECT_EQ(fakes.desktop.alerts[0].first, "No pets found");
    EXPECT_EQ(fakes.desktop.alerts[0].second, "Add a pet folder to:\n" + folder.string());
    EXPECT_EQ(fakes.desktop.openedFolders, std::vector{folder});
    EXPECT_TRUE(fakes.desktop.terminated);
    EXPECT_TRUE(fakes.windows.windows.empty());
}

TEST_F(AppDelegateTest, OnlyBrokenPacksSayWhereTheReasonsAre) {
    addPack("tabby", "Tabby");
    // Two packs broken in different ways: a description that is not complete JSON, and below a
    // picture that is plain text. Each adds one line to the log and one to the count in the alert.
    writePack(fakes.builtIn / "rex", "{", requiredPoses(), 20, 10);
    std::ofstream(fakes.builtIn / "tabby" / "idle.png") << "not a picture";
    EXPECT_EQ(delegate.applicationDidFinishLaunching(), AppDelegate::Launch::terminated);
    ASSERT_EQ(fakes.desktop.alerts.size(), 1u);
    EXPECT_EQ(fakes.desktop.alerts[0].first, "No pets found");
    EXPECT_EQ(fakes.desktop.alerts[0].second,
              "2 pet folders were found but could not be used; the reasons were written to the "
              "system log.\n\nAdd a pet folder to:\n" +
                  PetLibrary::userPetsFolder(fakes.user.path()).string());
    EXPECT_EQ(fakes.desktop.logLines.size(), 2u);
}

TEST_F(AppDelegateTest, DecodesOnlyTheCurrentPackAndSkipsOneThatDoesNotDecode) {
    addPack("tabby", "Tabby");
    addPack("rex", "Rex");
    addPack("alfie", "Alfie");
    fakes.preferences.setText("petID", "tabby");
    // Garbage in the compressed pixels behind a right checksum: only decoding finds out.
    auto png = *Files::readText(fakes.builtIn / "tabby" / "idle.png", 1 << 20);
    // A PNG chunk is a four-byte length, a four-byte type, the data and a four-byte checksum. The
    // offset is that of the length, four bytes before the type.
    const std::size_t chunk = png.find("IDAT") - 4;
    // The data begins at chunk + 8 with the two-byte zlib header, which stays intact. The eight
    // bytes after it become 0xff, whose low bits name a block type that deflate reserves, so
    // decompression has to fail.
    std::fill(png.begin() + long(chunk) + 10, png.begin() + long(chunk) + 18, char(0xff));
    // The length is big-endian and only its two low bytes are read, which is enough for a chunk
    // shorter than 65536 bytes.
    const std::size_t length =
        std::size_t(std::uint8_t(png[chunk + 3])) | std::size_t(std::uint8_t(png[chunk + 2])) << 8;
    // The checksum covers the type and the data but not the length, hence the start at chunk + 4
    // and the size 4 + length.
    const auto crc = std::uint32_t(
        crc32(0, reinterpret_cast<const Bytef*>(png.data() + chunk + 4), uInt(4 + length)));
    // Stored big-endian behind the data: i = 0 writes bits 31 to 24, i = 3 bits 7 to 0.
    for (int i = 0; i < 4; ++i)
        png[chunk + 8 + length + std::size_t(i)] = char(std::uint8_t(crc >> (24 - 8 * i)));
    std::ofstream(fakes.builtIn / "tabby" / "idle.png") << png;

    ASSERT_EQ(delegate.applicationDidFinishLaunching(), AppDelegate::Launch::running);
    // Tabby is the saved choice but does not decode, so Alfie takes its place, and Rex is left
    // without sprites.
    EXPECT_EQ(delegate.roster().current()->id, "alfie");
    for (const auto& pack : delegate.roster().packs())
        EXPECT_EQ(pack->sprites[Pose::idle] != nullptr, pack == delegate.roster().current())
            << pack->id;
    EXPECT_EQ(delegate.settings().petID(), "tabby") << "the choice is the user's, not ours";
    ASSERT_EQ(fakes.desktop.logLines.size(), 1u);
    EXPECT_NE(fakes.desktop.logLines[0].find("idle.png: damaged or truncated image data"),
              std::string::npos);
}

TEST_F(AppDelegateTest, HatPreviewWithoutPetsEndsQuietly) {
    EXPECT_EQ(delegate.applicationDidFinishLaunching("/tmp/x.png"),
              AppDelegate::Launch::terminated);
    EXPECT_TRUE(fakes.desktop.alerts.empty());
}

TEST_F(AppDelegateTest, HatPreviewRendersTheSavedPetAndOpensNoWindow) {
    addPack("a", "Alfie");
    addPack("b", "Bella");
    fakes.preferences.setText("petID", "b");
    EXPECT_EQ(delegate.applicationDidFinishLaunching("/tmp/sheet.png"),
              AppDelegate::Launch::terminated);
    // Bella comes second by name, so it is the saved petID that chose it.
    EXPECT_EQ(delegate.roster().current()->name(), "Bella");
    EXPECT_EQ(fakes.pictures.file, "/tmp/sheet.png");
    EXPECT_TRUE(fakes.windows.windows.empty());
}

TEST_F(AppDelegateTest, UnknownSavedPetStartsWithTheFirstInNameOrderAndKeepsTheSetting) {
    // The folders sort the other way round from the names, so a roster ordered by folder would
    // start with bella.
    addPack("z", "Alfie");
    addPack("a", "bella");
    fakes.preferences.setText("petID", "gone");
    ASSERT_EQ(delegate.applicationDidFinishLaunching(), AppDelegate::Launch::running);
    EXPECT_EQ(delegate.roster().current()->name(), "Alfie");
    EXPECT_EQ(fakes.preferences.text("petID"), "gone");
}

TEST_F(AppDelegateTest, PetWindowHoldsThePoseAndSitsUnderTheFeet) {
    addPack("a", "Alfie");
    fakes.desktop.pointerAt = {500, 300};
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(window().level, WindowLevel::pet);
    EXPECT_TRUE(window().visible);
    EXPECT_TRUE(window().ignoresMouse);
    // Without the greeting's words: the 120 x 90 pose at size 0.6, a step to spare to either
    // side and above, 40 below the feet.
    CatRigAccess::hush(delegate.pet());
    delegate.petWindow().resize();
    EXPECT_EQ(window().frameRect.size, (Size{144, 144}));

    delegate.pet().setDown({100.5, 200.5});
    delegate.petWindow().follow();
    EXPECT_EQ(window().frameRect.origin, (Point{29, 161})); // 100.5 - 72 = 28.5 rounds away
    delegate.pet().setDown({-100.5, 40.5});
    delegate.petWindow().follow();
    // -100.5 - 72 = -172.5 becomes -173 and 40.5 - 40 = 0.5 becomes 1: halves round away from zero
    // on both sides of it.
    EXPECT_EQ(window().frameRect.origin, (Point{-173, 1}));
}

TEST_F(AppDelegateTest, HitRectangleIsEightyByNinetyPercentOfThePoseAboveTheFeet) {
    addPack("a", "Alfie");
    delegate.applicationDidFinishLaunching();
    delegate.pet().setDown({500, 300});
    // Default size 0.6 on a 200 x 150 image.
    EXPECT_EQ(delegate.petWindow().petRect(), (Rect{{500 - 48, 300}, {96, 81}}));
}

TEST_F(AppDelegateTest, MenuOffersQuit) {
    addPack("a", "Alfie");
    delegate.applicationDidFinishLaunching();
    const MenuItem* quit = fakes.statusItem.find("Quit Mewlark");
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->key, "q");
    quit->action();
    EXPECT_TRUE(fakes.desktop.terminated);
}

class AppDelegateTick : public AppDelegateTest {
  protected:
    void SetUp() override {
        addPack("a", "Alfie");
        delegate.applicationDidFinishLaunching();
    }
};

TEST_F(AppDelegateTick, LongStallsAdvanceAtMostFiftyMilliseconds) {
    const double clock = delegate.pet().clock();
    const CareDate caredFor = delegate.care().state().lastUpdate;
    fakes.clock.advance(30);
    delegate.tick();
    // Thirty seconds pass, but the frame is cut to 0.05 s, too little to reach the next care step.
    EXPECT_DOUBLE_EQ(delegate.pet().clock() - clock, 0.05);
    EXPECT_EQ(delegate.care().state().lastUpdate, caredFor) << "no care step yet";
}

// Frames of 0.03 s: a care step after 34 of them (1.02 s), then the count starts at zero again,
// so the next comes 34 frames later, not 33 as it would from the 0.02 s left over.
TEST_F(AppDelegateTick, CareStepsComeASecondApartCountedFromZero) {
    // Returns 0 when a hundred frames bring no step, which fails the comparisons below. Frames of
    // 0.03 s stay under the 0.05 s limit, so none is cut short.
    auto framesToTheNextCareStep = [&] {
        const CareDate before = delegate.care().state().lastUpdate;
        for (int frames = 1; frames <= 100; ++frames) {
            fakes.clock.advance(0.03);
            delegate.tick();
            if (delegate.care().state().lastUpdate != before)
                return frames;
        }
        return 0;
    };
    EXPECT_EQ(framesToTheNextCareStep(), 34);
    EXPECT_EQ(framesToTheNextCareStep(), 34);
}

TEST_F(AppDelegateTick, NothingAdvancesWhileHiddenAndShowingAgainGivesNoLongFrame) {
    delegate.toggleHidden();
    const CareDate caredFor = delegate.care().state().lastUpdate;
    const int redraws = window().redraws;
    fakes.clock.advance(5);
    delegate.tick();
    EXPECT_EQ(delegate.care().state().lastUpdate, caredFor);
    EXPECT_EQ(window().redraws, redraws);
    delegate.toggleHidden();
    // Read after the pet is shown again, so the difference covers the next frame alone. If the
    // hidden seconds counted, it would be the 0.05 s limit instead of 0.01.
    const double clock = delegate.pet().clock();
    fakes.clock.advance(0.01);
    delegate.tick();
    EXPECT_NEAR(delegate.pet().clock() - clock, 0.01, 1e-9);
}

TEST_F(AppDelegateTick, ShownAgainThePetsWindowComesUpAtThePointerNotWhereItWasHidden) {
    delegate.toggleHidden();
    fakes.desktop.pointerAt = {1200, 700};
    // No tick follows, so the window must be in place as soon as this call returns.
    delegate.toggleHidden();
    ASSERT_TRUE(window().visible);
    EXPECT_TRUE(window().frame().contains({1200, 700})) << testing::PrintToString(window().frame());
}

TEST_F(AppDelegateTick, WindowTakesTheMouseOnlyOverThePetAndKeepsItDuringAPress) {
    // The switch is decided from where the pet stands before it moves in this frame.
    auto tickWithPointerAt = [&](Point p) {
        // Puts the pet back on each call, because the tick before may have moved it and the hit
        // rectangle with it.
        delegate.pet().setDown({500, 300});
        CatRigAccess::look(delegate.pet()).lift =
            0; // the live pet hops and bobs; the rectangle rises with it
        fakes.desktop.pointerAt = p;
        fakes.clock.advance(1.0 / 60);
        delegate.tick();
        return window().ignoresMouse;
    };
    // Hit rectangle at size 0.6: x from 452 to 548, y from 300 to 381.
    EXPECT_FALSE(tickWithPointerAt({452, 300})) << "left and bottom edges are inside";
    EXPECT_TRUE(tickWithPointerAt({548, 340})) << "the right edge is outside";
    EXPECT_TRUE(tickWithPointerAt({500, 381})) << "the top edge is outside";
    EXPECT_FALSE(tickWithPointerAt({500, 340}));
    // The button state and the mouse event are set together and undone together below; after that
    // the same far point lets the mouse through again.
    fakes.desktop.leftButton = true;
    window().content.mouseDown({});
    EXPECT_FALSE(tickWithPointerAt({900, 900})) << "kept while a press goes on";
    fakes.desktop.leftButton = false;
    window().content.mouseUp({});
    EXPECT_TRUE(tickWithPointerAt({900, 900}));
}

} // namespace
} // namespace mewlark
