/*
 * Checks which node a touch reaches and how a table view turns touches into scrolling and row
 * phases. Each test drives a sandbox player with taps, drags and presses at screen points. The
 * nodes and rows under them record what they receive, and the tests compare those records, or the
 * table's offset, with what the geometry gives.
 */
#include <gmock/gmock.h>

#include "engine/table_view.h"
#include "engine/text.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Touches : public testing::Test {
 protected:
  // Notes its name for each touch that goes down on it.
  template <class T>
  T& listen(T& node, std::string name, bool takes) {
    node.onTouch = [this, name = std::move(name), takes](const Touch& touch) {
      // A tap has later phases too, so noting just the first keeps it to one entry a node.
      if (touch.phase == TouchPhase::Began) touched.push_back(name);
      return takes;
    };
    return node;
  }

  support::Sandbox player;
  std::vector<std::string> touched;
};

// Later siblings lie on top, and children are asked before their group. The hidden node is skipped
// although it would take the touch, and the ghost is asked despite its zero alpha because it is
// marked hit testable. The taker ends the search before the covered node.
TEST_F(Touches, GoFromTheTopDownUntilOneIsTaken) {
  const Rect area{0, 0, 100, 100};
  listen(player.root().add<Rectangle>(area), "covered", true);
  listen(player.root().add<Rectangle>(area), "taker", true);
  auto& group = listen(player.root().add<Group>(), "group", false);
  listen(group.add<Rectangle>(area), "child", false);
  listen(group.add<Rectangle>(area), "hidden", true).isVisible = false;
  auto& ghost = listen(group.add<Rectangle>(area), "ghost", false);
  ghost.alpha = 0;
  ghost.isHitTestable = true;

  player.tapAt({50, 50});
  EXPECT_THAT(touched, ElementsAre("ghost", "child", "group", "taker"));
}

// A local point (x, y) lands on the screen at (100 - 2y, 100 + 2x). So (90, 150) is (25, 5),
// inside the bar and the clip. The miss at (90, 170) is (35, 5), in the bar but beyond the clip's
// 30, and (150, 110) would hit only if the turn were ignored.
TEST_F(Touches, FollowTurnsScalesAndClips) {
  auto& group = player.root().add<Group>();
  group.position = {100, 100};
  group.rotation = 90;
  group.setScale(2);
  group.clip = Group::Clip{{0, 0, 30, 30}};
  listen(group.add<Rectangle>(Rect{0, 0, 40, 10}), "bar", true);

  for (const Point miss : {Point{150, 110}, Point{90, 170}}) player.tapAt(miss);
  EXPECT_THAT(touched, ElementsAre());
  player.tapAt({90, 150});
  EXPECT_THAT(touched, ElementsAre("bar"));
}

class Table : public testing::Test {
 protected:
  Table() {
    std::vector<TableView::Row> rows;
    for (int n = 0; n < 1000; ++n) {
      rows.push_back({50,
                      [n](Group& row) {
                        row.add<Text>({.string = std::to_string(n), .position = {100, 25}});
                      },
                      [this](Group&, RowPhase phase) { phases.push_back(phase); }});
    }
    table.setRows(rows);
  }

  // Moves in five equal steps over 100 ms, so that the release comes while the finger still has
  // speed. A negative distance moves the finger up and raises the offset.
  void fling(float from, float distance) {
    player.press({100, from});
    for (int step = 1; step <= 5; ++step) {
      player.moveTo({100, from + distance * static_cast<float>(step) / 5});
      player.advance(20ms);
    }
    player.release();
  }

  support::Sandbox player;
  TableView& table = player.root().add<TableView>(Size{200, 200});
  std::vector<RowPhase> phases;
};

// The drag of 100 points scrolls by two rows of 50, so the window of 200 shows rows 2 to 5. The
// child count shows that the table builds rows near the window rather than all 1000.
TEST_F(Table, ATapChoosesARowAndADragDoesNot) {
  player.tap("2");
  player.drag({100, 150}, {100, 50});
  EXPECT_THAT(phases, ElementsAre(RowPhase::Press, RowPhase::Tap, RowPhase::Press, RowPhase::Cancel));
  EXPECT_THAT(player.texts(), testing::UnorderedElementsAre("2", "3", "4", "5"));
  EXPECT_LE(table.content().children().size(), 5U);
}

TEST_F(Table, CoastsAfterAFlingUntilATouchStopsIt) {
  fling(150, -100);
  player.advance(200ms);
  const float stoppedAt = table.offset();
  EXPECT_GT(stoppedAt, 180);

  phases.clear();
  // This touch only stops the coasting: it must not press or choose the row beneath it.
  player.tapAt({100, 100});
  player.advance(1s);
  EXPECT_EQ(table.offset(), stoppedAt);
  EXPECT_THAT(phases, ElementsAre());
}

TEST_F(Table, SpringsBackFromItsEndsAndFollowsTheWheelUnlessCovered) {
  fling(20, 150);
  EXPECT_LT(table.offset(), 0);
  player.advance(2s);
  EXPECT_EQ(table.offset(), 0);

  player.stage().wheel({100, 100}, 120);
  // Covers the table, so the second wheel turn must not reach it: the offset ends at 120, not 240.
  player.root().add<Rectangle>(player.stage().screen()).swallowTouches();
  player.stage().wheel({100, 100}, 120);
  player.advance(2s);
  EXPECT_EQ(table.offset(), 120);
}

}  // namespace
}  // namespace engine
