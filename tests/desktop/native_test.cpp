/*
 * Plays a user at the desktop's alerts, text fields, picture chooser, picture drop, web view and
 * address filter. Apart from the address test, which calls pageFor directly, a Desk supplies
 * mouse, keys and screen: a test opens something through desk.native, acts on it, then compares
 * what the callbacks gathered with an ordered list. That order matters, because alerts queue
 * behind one another and cover whatever lies under them. The field tests share a fixture with two
 * fields on one desk.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "desktop/addresses.h"
#include "desktop/desk.h"

namespace desktop {
namespace {

using platform::AlertAnswer;
using platform::EditPhase;
using testing::ElementsAre;

TEST(Alerts, WaitTheirTurnAndTakeMouseAndKeys) {
  Desk desk;
  std::vector<AlertAnswer> answers;
  const auto note = [&](AlertAnswer answer) { answers.push_back(answer); };
  // The first answer opens another alert from inside its own callback. "Second" was already
  // waiting, so "Last" has to come after it.
  desk.native.showAlert({"First", "", {"No", "Later", "Yes"}}, [&](AlertAnswer answer) {
    note(answer);
    desk.native.showAlert({"Last", "", {"OK"}}, note);
  });
  desk.native.showAlert({"Second", "", {"Retry", "Cancel"}}, note);
  desk.native.setActivityIndicator(true);
  EXPECT_FALSE(desk.sees("Second"));

  desk.choose("Yes");
  EXPECT_TRUE(desk.sees("Second"));
  // Right followed by Return answers with index 1, Cancel. Escape on "Last" then answers with no
  // index at all, hence the nullopt.
  desk.key(SDLK_RIGHT);
  desk.key(SDLK_RETURN);
  EXPECT_TRUE(desk.sees("Last"));
  desk.key(SDLK_ESCAPE);
  EXPECT_THAT(answers, ElementsAre(2, 1, std::nullopt));

  // All three alerts are answered by now, so what still makes the overlay modal is the activity
  // indicator.
  EXPECT_TRUE(desk.overlay.isModal());
  desk.native.setActivityIndicator(false);
  EXPECT_FALSE(desk.overlay.isModal());
}

TEST(Alerts, AnEndlessMessageLeavesTheButtonsOnTheSmallestScreen) {
  Desk desk(support::DeviceKind::Phone);
  AlertAnswer answer;
  // The message has no space to break at and far exceeds a phone's screen, yet the third button
  // must stay within reach and answer 2.
  desk.native.showAlert({"Error", std::string(3000, 'x'), {"Yes, take me there", "Remind me later", "No thanks"}},
                        [&](AlertAnswer given) { answer = given; });
  desk.choose("No thanks");
  EXPECT_EQ(answer, 2);
}

TEST(Alerts, SetTheButtonThatGivesUpApartInRed) {
  Desk desk;
  // The trailing 0 is the index of the button to paint red, here Resign. The second alert names no
  // such button and so must show no red, even with "Quit" among its labels.
  desk.native.showAlert({"Resign Game", "", {"Resign", "Cancel"}, 0}, {});
  desk.native.showAlert({"Quit", "", {"Cancel", "Quit"}}, {});
  const auto paintsInRed = [&] {
    desk.settle();
    desk.stage().draw();
    const auto& triangles = desk.device.canvas.triangles;
    return std::ranges::count_if(triangles, [](const auto& vertex) { return vertex.color == kRed.top; }) > 0;
  };
  EXPECT_TRUE(paintsInRed());
  desk.choose("Cancel");
  EXPECT_FALSE(paintsInRed());
}

TEST(Alerts, ReturnGivesNothingUp) {
  Desk desk;
  std::vector<AlertAnswer> answers;
  const auto note = [&](AlertAnswer answer) { answers.push_back(answer); };
  // Return takes the button that is not marked: with index 0 marked it answers 1, with index 1
  // marked it answers 0.
  desk.native.showAlert({"Resign Game", "", {"Resign", "Cancel"}, 0}, note);
  desk.native.showAlert({"Quit", "", {"Cancel", "Quit"}, 1}, note);
  desk.key(SDLK_RETURN);
  desk.settle();
  desk.key(SDLK_RETURN);
  EXPECT_THAT(answers, ElementsAre(1, 0));
}

// The desk and both phase lists are declared before the fields, so they exist when the fields are
// made and outlive them. The lower field is made first, so that order of creation and order on the
// screen differ.
struct Fields : testing::Test {
  // The callback keeps a reference to phases, so the list must live as long as the field.
  std::unique_ptr<platform::TextField> fieldAt(float y, std::vector<EditPhase>& phases) {
    auto field = desk.native.newTextField({.onEdit = [&phases](EditPhase phase) { phases.push_back(phase); }});
    field->show({40, y, 240, 30}, 1);
    return field;
  }

  Desk desk;
  std::vector<EditPhase> namePhases;
  std::vector<EditPhase> passwordPhases;
  std::unique_ptr<platform::TextField> password = fieldAt(150, passwordPhases);
  std::unique_ptr<platform::TextField> name = fieldAt(100, namePhases);
};

TEST_F(Fields, TabGoesDownTheScreenAndReturnSubmits) {
  password->setMasked(true);
  // Nothing has focus yet, so Tab goes to the topmost field, name, although password was created
  // earlier.
  desk.key(SDLK_TAB);
  desk.write("Zoë");
  desk.key(SDLK_LEFT);
  desk.key(SDLK_TAB);
  desk.write("secret");
  desk.key(SDLK_RETURN);
  // Return has submitted the password and ended its focus, so these letters reach no field.
  desk.write("lost");

  EXPECT_EQ(password->text(), "secret");
  EXPECT_THAT(desk.texts(), ElementsAre("••••••", "Zoë"));
  // Left moved the caret without changing the text, so there is a single Editing.
  EXPECT_THAT(namePhases, ElementsAre(EditPhase::Began, EditPhase::Editing, EditPhase::Ended));
  EXPECT_THAT(passwordPhases, ElementsAre(EditPhase::Began, EditPhase::Editing, EditPhase::Submitted));
}

TEST_F(Fields, TheMouseSelectsAndALongTextFollowsTheCaret) {
  name->setText("abcdef");
  // The drag runs from the right end of the field to its left edge and selects all of "abcdef",
  // which the next text replaces. The final size shows it: 5 + 200 + 3 = 208.
  desk.drag({270, 115}, {42, 115});
  desk.write("start" + std::string(200, '-') + "end");
  EXPECT_TRUE(desk.sees("-end"));
  EXPECT_TRUE((Rect{40, 100, 240, 30}).contains(desk.overlay.keyboard().caret()->center()));
  desk.key(SDLK_HOME);
  EXPECT_TRUE(desk.sees("start-"));
  EXPECT_EQ(name->text().size(), 208U);
}

TEST_F(Fields, TakeNoKeysWhileCoveredHiddenOrGone) {
  desk.tapAt({100, 115});
  desk.native.showAlert({"Hello", "", {"OK"}}, {});
  desk.write("covered");
  // Return answers the alert and does not submit the field beneath. The field keeps its focus, so
  // "on" arrives without a second Began.
  desk.key(SDLK_RETURN);
  desk.write("on");
  // A second argument of 0 hides the field, which ends its editing.
  name->show({40, 100, 240, 30}, 0);
  desk.write("hidden");
  EXPECT_EQ(name->text(), "on");
  EXPECT_THAT(namePhases, ElementsAre(EditPhase::Began, EditPhase::Editing, EditPhase::Ended));

  desk.key(SDLK_TAB);
  // The field is destroyed while it has focus. It reports no Ended, and afterwards nobody takes
  // the Escape key.
  password.reset();
  desk.settle();
  desk.write("gone");
  EXPECT_THAT(passwordPhases, ElementsAre(EditPhase::Began));
  EXPECT_FALSE(desk.overlay.press({SDLK_ESCAPE}));
}

TEST(PictureChooser, BrowsesAndRefusesADamagedFile) {
  Desk desk;
  const auto album = desk.folder() / "album";
  std::filesystem::create_directory(album);
  // The capital extension checks that the chooser lists pictures whatever the case of their
  // ending.
  std::filesystem::copy(desk.device.system.directories().resources / "assets/images/icon.png", album / "Me.PNG");
  base::writeFile(album / "cut.png", base::readFile(album / "Me.PNG")->substr(0, 100));
  base::writeFile(album / "notes.txt", "");

  std::vector<std::optional<std::filesystem::path>> picked;
  const auto pick = [&] { desk.native.pickPicture({}, [&](const auto& file) { picked.push_back(file); }); };
  pick();
  // Dropping a folder on the open chooser moves it there, which is why "album" can be chosen next.
  desk.native.dropFile(desk.folder());
  desk.choose("album");
  EXPECT_FALSE(desk.sees("notes.txt"));
  desk.choose("cut.png");
  EXPECT_TRUE(desk.sees("is damaged"));
  desk.choose("OK");
  desk.choose("Me.PNG");

  pick();
  desk.native.dropFile(album / "Me.PNG");
  // The first drop has picked the file and closed the chooser, so this one must report nothing.
  desk.native.dropFile(album / "Me.PNG");
  pick();
  desk.choose("Cancel");
  EXPECT_THAT(picked, ElementsAre(album / "Me.PNG", album / "Me.PNG", std::nullopt));
}

TEST(PictureDrop, TakesAGoodFileOnlyWhileItShowsUncovered) {
  Desk desk;
  const auto icon = desk.device.system.directories().resources / "assets/images/icon.png";
  std::vector<std::filesystem::path> dropped;
  const auto target = desk.native.newPictureDrop([&](const auto& file) { dropped.push_back(file); });
  desk.native.dropFile(icon);
  target->show({0, 0, 76, 76}, 1);
  // The missing file raises an alert. While that covers the target, even the good icon on the next
  // line is refused.
  desk.native.dropFile(desk.folder() / "gone.png");
  desk.native.dropFile(icon);
  EXPECT_THAT(dropped, testing::IsEmpty());

  desk.choose("OK");
  desk.native.dropFile(icon);
  EXPECT_THAT(dropped, ElementsAre(icon));
}

TEST(Addresses, OnlyWebPagesReachTheBrowser) {
  const std::string store = "https://play.example/?id=";
  EXPECT_EQ(pageFor("https://bramblix.example/a?b=c", store), "https://bramblix.example/a?b=c");
  EXPECT_EQ(pageFor("market://details?id=example.bramblix", store), store + "example.bramblix");
  // Other schemes, an option, a bare path, a market address without a details id and a line break
  // inside an address all give no page.
  for (const char* url :
       {"file:///etc/passwd", "--help", "/bin/sh", "market://x", "javascript:alert(1)", "http://a\nb"}) {
    EXPECT_EQ(pageFor(url, store), std::nullopt) << url;
  }
  EXPECT_EQ(pageFor("market://details?id=/bin/sh", ""), std::nullopt);
}

TEST(WebView, OpensItsPageInTheBrowser) {
  Desk desk;
  for (const char* url : {"https://bramblix.example/a?b=c", "file:///etc/passwd"}) {
    const auto view = desk.native.newWebView(url);
    view->show({10, 100, 300, 350}, 1);
    desk.choose("Open in browser");
  }
  EXPECT_THAT(desk.device.system.openedUrls, ElementsAre("https://bramblix.example/a?b=c"));
}

}  // namespace
}  // namespace desktop
