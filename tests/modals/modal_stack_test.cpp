/*
 * Checks which modal window shows, what it keeps from the scene below, in which order windows
 * close, and what becomes of them when their scene is removed. The fixture's two stack callbacks
 * switch isBannerAllowed off and on, so the flag tells whether the stack holds the banner back.
 * Windows made by open log their title when they close, which turns the log into a record of the
 * closing order.
 */
#include "modals/modal_menu.h"
#include "modals/web_modal.h"
#include "ui/fixture.h"
#include "ui/text_field.h"

namespace uix {
namespace {

using Kind = support::FakeControl::Kind;

struct Windows : WidgetTest {
  bool isBannerAllowed = true;
  // The callbacks write to isBannerAllowed, which is declared first and so exists before the stack
  // and outlives it.
  ModalStack modals{ui(), {[this] { isBannerAllowed = false; }, [this] { isBannerAllowed = true; }}};
  engine::Group& scene = root().add<engine::Group>();

  ModalWindow& open(const std::string& title) { return newModal(modals, scene, {title, note(title)}); }

  std::vector<support::FakeControl*> shown(Kind kind) {
    advance(0ms);
    return device.native.shown(kind);
  }
};

TEST_F(Windows, OnlyTheTopOneShowsWithItsFields) {
  // The field belongs to A, so it must vanish under B and return once B is closed.
  newTextField(ui(), open("A").content(), {.text = "Name"});
  open("B");
  EXPECT_EQ(texts(), Log{"B"});
  EXPECT_TRUE(shown(Kind::Field).empty());

  tapPicture("modals/close_btn");
  EXPECT_EQ(texts(), Log{"A"});
  EXPECT_EQ(shown(Kind::Field).size(), 1U);
  EXPECT_FALSE(isBannerAllowed);

  modals.closeCurrentModal();
  EXPECT_TRUE(shown(Kind::Field).empty());
  EXPECT_TRUE(isBannerAllowed);
  EXPECT_EQ(log, (Log{"B", "A"}));
}

TEST_F(Windows, KeepTouchesFromTheScene) {
  newTextButton(ui(), scene, {.width = 640, .height = 1200, .onPress = note("scene")});
  open("A");
  // The button fills the scene, so a tap that got through at the corner or the middle would log
  // "scene", and one that closed the window would log "A".
  tapAt({2, 2});
  tapAt(kMiddle);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(modals.size(), 1U);
}

TEST_F(Windows, CloseTopFirstAndOnceEvenWhenAHandlerClosesThemAll) {
  open("A");
  open("B");
  // Replaces the logging handler of C with one that calls closeAllModals from inside the outer
  // call. Each title must still be logged just once.
  open("C").onClose = [this] {
    log.emplace_back("C");
    modals.closeAllModals();
  };
  modals.closeAllModals();
  EXPECT_EQ(log, (Log{"C", "B", "A"}));
  EXPECT_TRUE(modals.isEmpty() && isBannerAllowed);
}

TEST_F(Windows, LeaveTheStackWithTheirScene) {
  // The web window is not given the scene, so it stays when the scene goes. A leaves with the
  // scene, and its close handler does not run, not even at closeAllModals.
  newWebModal(modals, {});
  open("A");
  scene.remove();
  advance(20ms);
  EXPECT_EQ(texts(), Log{"Bramblix"});
  modals.closeAllModals();
  EXPECT_EQ(log, Log{});
  EXPECT_TRUE(isBannerAllowed);
}

TEST_F(Windows, AMenuStaysUnderTheNextDialogUnlessItsRowClosesIt) {
  const auto next = [this] { open("Next"); };
  newModalMenu(modals, scene,
               {.buttons = {{.row = {.icon = "search", .label = "Stay", .onRelease = next}},
                            {.row = {.label = "Leave", .onRelease = next}, .closeModalOnRelease = true}}});
  tap("Stay");
  // The menu and the dialog above it make two. After "Leave" the menu is gone and only the dialog
  // counts.
  EXPECT_EQ(modals.size(), 2U);
  modals.closeCurrentModal();
  tap("Leave");
  EXPECT_EQ(modals.size(), 1U);
  EXPECT_EQ(texts(), Log{"Next"});
}

TEST_F(Windows, ASocialButtonSwapsTheMenuForAPageThatGoesBeforeTheCloseHandler) {
  newModalMenu(modals, scene, {.isSocial = true});
  tap("Follow us on Twitter");
  EXPECT_EQ(texts(), Log{ui().config.twitter_handle});
  EXPECT_EQ(shown(Kind::WebView).at(0)->content, ui().config.twitter_mobile_page_url);

  // Logs how many web views still show when the handler runs, so "0" means that the page went
  // first.
  modals.top()->onClose = [this] { log.push_back(std::to_string(device.native.shown(Kind::WebView).size())); };
  tapPicture("modals/close_btn");
  EXPECT_EQ(log, Log{"0"});
  EXPECT_TRUE(modals.isEmpty());
}

// Lower than the middle where there is room, but a 480-point screen must still show the footer and its shadow.
TEST(WindowsOnEachScreen, ShowTheirHeaderAndFooterWhole) {
  using support::DeviceKind;
  for (const DeviceKind kind : {DeviceKind::Tall, DeviceKind::Phone, DeviceKind::Tablet, DeviceKind::Android}) {
    support::Sandbox sandbox({.device = kind});
    ModalStack modals{sandbox.ui(), {[] {}, [] {}}};
    newModal(modals, sandbox.root(), {"A"});
    const core::Device& device = sandbox.ui().device;
    EXPECT_GE(sandbox.findPictures("modals/header").at(0)->stageBounds().y, device.screenT) << static_cast<int>(kind);
    // The 3 added to the footer's bottom edge make room for its shadow.
    EXPECT_LE(sandbox.findPictures("modals/footer").at(0)->stageBounds().bottom() + 3, device.screenB)
        << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace uix
